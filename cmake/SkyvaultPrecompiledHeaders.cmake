# Precompiled headers. Nearly everything a source file of the project compiles is the standard
# library, Boost and, in the tests, GoogleTest: a game source file's own code and the game's
# headers are a few thousand of its seventy to ninety thousand lines. Each group of targets with
# the same compiler options parses them once. A game header goes in only where every source of the
# group includes it anyway (the fighters' class below), so editing a game header rebuilds no more
# than before. The compiler cache hashes a checksum of what went in instead of the precompiled file
# (scripts/precompile-headers.sh), so that two checkouts in different folders share it.
# Clang reads from a precompiled header only what a source file uses; GCC loads the whole file into
# every source file, which still takes a quarter off a fighter source file's compile at -O2 (2.6 s
# to 2.0 s of CPU), though GCC writes other bytes each time it precompiles the same headers.
option(SKYVAULT_PCH "Precompile the standard library, Boost and GoogleTest headers" ON)

set(SKYVAULT_PCH_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <functional> <initializer_list> <limits> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <utility> <vector> <boost/container/small_vector.hpp>)
# The fighters' library also precompiles the framework's fighter class: every source of it
# includes that through its fighter's own header, so editing it rebuilds no more than before, and a
# fighter source file compiles in two thirds of the time.
set(SKYVAULT_FIGHTER_PCH_HEADERS ${SKYVAULT_PCH_HEADERS} "\"fighter/character_ex.h\"")
set(SKYVAULT_TEST_PCH_HEADERS ${SKYVAULT_PCH_HEADERS}
    <chrono> <filesystem> <fstream> <random> <thread> <gtest/gtest.h> <gmock/gmock.h>)

# skyvault_precompiled_headers(<target> <group> <header list variable>)
# Compiles <target>'s sources with the group's precompiled headers. The first target of a group
# precompiles them with its own options; every later one must compile with the same options (the
# compiler rejects some differences, but would take a header precompiled without the determinism
# flags silently). A source marked SKIP_PRECOMPILE_HEADERS compiles without.
function(skyvault_precompiled_headers target group headers_var)
  if(NOT SKYVAULT_PCH)
    return()
  endif()
  set(header_list ${PROJECT_BINARY_DIR}/pch/${group}.h)
  # GCC finds the precompiled headers beside the list it is told to include (and parses the list
  # itself if they do not fit, which -Winvalid-pch reports); clang is given the file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(pch ${header_list}.gch)
    set(use_pch -include ${header_list} -Winvalid-pch)
  else()
    set(pch ${PROJECT_BINARY_DIR}/pch/${group}.pch)
    set(use_pch -include-pch ${pch})
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  get_property(owner GLOBAL PROPERTY SKYVAULT_PCH_OWNER_${group})
  if(owner)
    get_property(owner_options GLOBAL PROPERTY SKYVAULT_PCH_OPTIONS_${group})
    if(NOT "${options}" STREQUAL "${owner_options}")
      message(FATAL_ERROR "${target} compiles with other options than ${owner}, whose precompiled "
                          "${group} headers it would use:\n  ${options}\n  ${owner_options}")
    endif()
  else()
    set_property(GLOBAL PROPERTY SKYVAULT_PCH_OWNER_${group} ${target})
    set_property(GLOBAL PROPERTY SKYVAULT_PCH_OPTIONS_${group} "${options}")
    set(list_text "")
    foreach(header IN LISTS ${headers_var})
      string(APPEND list_text "#include ${header}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${header_list} CONTENT "${list_text}")
    set(game_headers "")
    if(list_text MATCHES "#include \"")
      set(game_headers -I${PROJECT_SOURCE_DIR})
    endif()
    # The target's whole compile command but its include folders and the folder names for the
    # debug information (nothing of the checkout is compiled); the checkout's folder for a list
    # that names a game header.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    separate_arguments(build_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
    set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    set(target_options $<FILTER:$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>,EXCLUDE,^-fdebug-prefix-map=>)
    add_custom_command(OUTPUT ${pch}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/precompile-headers.sh ${header_list} ${pch} ${pch}.d ${pch}
              ${CMAKE_CXX_COMPILER} ${build_flags} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION}
              "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${target_options} ${game_headers}
      DEPENDS ${header_list} ${PROJECT_SOURCE_DIR}/scripts/precompile-headers.sh
      DEPFILE ${pch}.d
      COMMENT "Precompiling the system headers of the ${group} group"
      COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(skyvault_pch_${group} DEPENDS ${pch})
  endif()
  add_dependencies(${target} skyvault_pch_${group})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_PRECOMPILE_HEADERS)
    get_source_file_property(source_options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    # A source shared by several targets of the group (the tests' environment) gets it once.
    if(skip OR "${header_list}" IN_LIST source_options OR "${pch}" IN_LIST source_options)
      continue()
    endif()
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${use_pch})
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${pch})
  endforeach()
endfunction()
