# Modules of the tree: one library target per folder, with explicit links.
#
# Every header is included from one root, spelled the way the file lies in
# the tree ("core/textio/TText.h", "gui/app/TForm1.h"). A target does not see
# that root, though: each module publishes only its own folder, through a
# staged include root of its own in the build tree, so a file that includes a
# module its target does not link fails to compile. The configure step checks
# the same rule first and names the offending line.

set(VORDEX_STAGE_DIR ${CMAKE_BINARY_DIR}/include)
include(${CMAKE_CURRENT_LIST_DIR}/CheckModuleIncludes.cmake)

# vordex_publish_folder(TARGET SCOPE FOLDER): makes FOLDER (relative to the
# source root) visible to TARGET, and with SCOPE PUBLIC or INTERFACE to every
# target that links it, under its own spelling.
function(vordex_publish_folder target scope folder)
  set(stage ${VORDEX_STAGE_DIR}/${target})
  set(link ${stage}/${folder})
  if(NOT EXISTS ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} RESULT failed SYMBOLIC)
    if(failed)
      # No symbolic links here (Windows without developer mode): the whole
      # tree is visible and only the configure check guards the modules.
      message(WARNING "Include root of ${target} not staged (${failed}); module boundaries are checked at configure time only")
      set(stage ${PROJECT_SOURCE_DIR})
    endif()
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${stage}>)
endfunction()

# vordex_module(NAME
#               SOURCES files...          portable sources
#               POSIX_SOURCES files...    only on POSIX systems
#               WIN32_SOURCES files...    only on Windows
#               LINKS modules...)         other core modules it uses (names without prefix)
# A core module: the library vordex_NAME from the folder core/NAME. Without
# any source it is a header-only (INTERFACE) module.
function(vordex_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "" "SOURCES;POSIX_SOURCES;WIN32_SOURCES;LINKS;SYSTEM_LIBS")
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vordex_module(${name}): unknown arguments ${M_UNPARSED_ARGUMENTS}")
  endif()
  set(sources ${M_SOURCES})
  if(WIN32)
    list(APPEND sources ${M_WIN32_SOURCES})
  else()
    list(APPEND sources ${M_POSIX_SOURCES})
  endif()
  foreach(file IN LISTS M_SOURCES M_POSIX_SOURCES M_WIN32_SOURCES)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "vordex_module(${name}): source ${file} does not exist")
    endif()
  endforeach()

  set(target vordex_${name})
  set(deps "")
  foreach(dep IN LISTS M_LINKS)
    if(NOT TARGET vordex_${dep})
      message(FATAL_ERROR "vordex_module(${name}): links ${dep}, which is not a module declared before it")
    endif()
    list(APPEND deps vordex_${dep})
  endforeach()

  if(sources)
    add_library(${target} STATIC ${sources})
    vordex_publish_folder(${target} PUBLIC core/${name})
    target_link_libraries(${target} PUBLIC ${deps} ${M_SYSTEM_LIBS} PRIVATE vordex_warnings)
  else()
    add_library(${target} INTERFACE)
    vordex_publish_folder(${target} INTERFACE core/${name})
    target_link_libraries(${target} INTERFACE ${deps})
  endif()

  # What the module may include: itself and everything it links, directly or
  # through the modules it links.
  set(allowed ${name})
  foreach(dep IN LISTS M_LINKS)
    get_property(dep_allowed GLOBAL PROPERTY VORDEX_MODULE_ALLOWED_${dep})
    list(APPEND allowed ${dep_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY VORDEX_MODULE_ALLOWED_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY VORDEX_MODULES ${name})

  vordex_check_module_includes(${name} ${CMAKE_CURRENT_SOURCE_DIR} "${allowed}")
endfunction()

# The core modules a target outside core/ links, by name: vordex_link_modules(TARGET SCOPE names...).
function(vordex_link_modules target scope)
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET vordex_${dep})
      message(FATAL_ERROR "${target} links the module ${dep}, which does not exist")
    endif()
    target_link_libraries(${target} ${scope} vordex_${dep})
  endforeach()
endfunction()
