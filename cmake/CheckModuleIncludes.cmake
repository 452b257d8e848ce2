# The include rule of the core modules, checked on the sources themselves so
# that a wrong include is refused when the build is configured, with the file
# and line named, before any compiler sees it:
#   - a core module includes only its own headers and those of the modules it
#     links (directly or through them);
#   - no core module includes Qt.
# The GUI folders have a rule of their own (vordex_check_gui_includes): a
# folder of gui/ includes only its own headers and those of the GUI folders
# it is allowed; the core it may include whole.
# Also runs as a script on a folder, for the test of the rules themselves:
#   cmake -DMODULE=name -DFOLDER=dir -DALLOWED="a;b" -P CheckModuleIncludes.cmake
#   cmake -DGUI_FOLDER=name -DFOLDER=dir -DALLOWED="a;b" -P CheckModuleIncludes.cmake

function(vordex_check_module_includes name folder allowed)
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  set(problems "")
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"core/([A-Za-z0-9_]+)/")
        list(FIND allowed ${CMAKE_MATCH_1} found)
        if(found EQUAL -1)
          string(APPEND problems "\n  ${file}: ${line}   (module ${name} does not link ${CMAKE_MATCH_1})")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|gui/|cli/)")
        string(APPEND problems "\n  ${file}: ${line}   (the core stays free of Qt and of the programs)")
      endif()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Module ${name} includes what it does not link:${problems}")
  endif()
endfunction()

# gui/<name> (the sources in `folder`) may include the GUI folders in
# `allowed` besides itself. A wrong include is named by file and line.
function(vordex_check_gui_includes name folder allowed)
  list(APPEND allowed ${name})
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  set(include_pattern "#[ \t]*include[ \t]*\"gui/([A-Za-z0-9_]+)/[^\"]*\"")
  set(problems "")
  foreach(file IN LISTS files)
    file(READ ${file} rest)
    set(line 1)
    while(rest MATCHES "${include_pattern}")
      set(include "${CMAKE_MATCH_0}")
      set(included "${CMAKE_MATCH_1}")
      string(FIND "${rest}" "${include}" at)
      string(SUBSTRING "${rest}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks count)
      math(EXPR line "${line} + ${count}")
      string(LENGTH "${include}" length)
      math(EXPR after "${at} + ${length}")
      string(SUBSTRING "${rest}" ${after} -1 rest)
      list(FIND allowed ${included} found)
      if(found EQUAL -1)
        list(REMOVE_ITEM allowed ${name})
        list(JOIN allowed ", " shown)
        if(NOT shown)
          set(shown "no other GUI folder")
        endif()
        string(APPEND problems "\n  ${file}:${line}: ${include}   (gui/${name} may include only ${shown})")
        list(APPEND allowed ${name})
      endif()
    endwhile()
  endforeach()
  if(problems)
    message(FATAL_ERROR "gui/${name} includes a GUI folder it may not use:${problems}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED MODULE)
  vordex_check_module_includes(${MODULE} ${FOLDER} "${ALLOWED}")
endif()
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED GUI_FOLDER)
  vordex_check_gui_includes(${GUI_FOLDER} ${FOLDER} "${ALLOWED}")
endif()
