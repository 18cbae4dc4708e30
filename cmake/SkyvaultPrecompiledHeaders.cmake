# Precompiled headers. Nearly everything a source file of the project compiles is the standard
# library, Boost and, in the tests, GoogleTest: a game source file's own code and the game's
# headers are a few thousand of its seventy to ninety thousand lines. Each group of targets with
# the same compiler options parses them once. Only headers from outside the project go in, so
# editing a game header rebuilds no more than before, and the precompiled file names no folder of
# the checkout (scripts/precompile-headers.sh): two checkouts in different folders build the same
# bytes and share the compiler cache (which then runs in depend mode, see scripts/build.sh).
# Clang reads from a precompiled header only what a source file uses. GCC builds go without: a GCC
# precompiled header does halve a fighter source file's compile (0.9 s to 0.45 s of CPU at -O2),
# but GCC writes different bytes each time it makes one, so every file that used it would miss the
# compiler cache in each new build folder (every CI run's clean clone).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(SKYVAULT_PCH "Precompile the standard library, Boost and GoogleTest headers" ${pch_default})

set(SKYVAULT_PCH_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <functional> <initializer_list> <limits> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <utility> <vector> <boost/container/small_vector.hpp>)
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
  set(pch ${PROJECT_BINARY_DIR}/pch/${group}.pch)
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
    set(header_list ${PROJECT_BINARY_DIR}/pch/${group}.h)
    file(CONFIGURE OUTPUT ${header_list} CONTENT "${list_text}")
    # The target's whole compile command but its include folders (the headers are the system's)
    # and the folder names for the debug information (nothing of the checkout is compiled).
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    separate_arguments(build_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
    set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    set(target_options $<FILTER:$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>,EXCLUDE,^-fdebug-prefix-map=>)
    add_custom_command(OUTPUT ${pch}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/precompile-headers.sh ${header_list} ${pch} ${pch}.d ${pch}
              ${CMAKE_CXX_COMPILER} ${build_flags} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION}
              "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>" ${target_options}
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
    if(skip OR "${pch}" IN_LIST source_options)
      continue()
    endif()
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -include-pch ${pch})
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${pch})
  endforeach()
endfunction()
