# The include rule of the core modules, checked on the sources themselves so
# that a wrong include is refused when the build is configured, with the file
# and line named, before any compiler sees it:
#   - a core module includes only its own headers and those of the modules it
#     links (directly or through them);
#   - no core module includes Qt.
# Also runs as a script on a folder, for the test of the rule itself:
#   cmake -DMODULE=name -DFOLDER=dir -DALLOWED="a;b" -P CheckModuleIncludes.cmake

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

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED MODULE)
  vordex_check_module_includes(${MODULE} ${FOLDER} "${ALLOWED}")
endif()
