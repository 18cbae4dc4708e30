# One CTest test per GoogleTest suite of a program: `<prefix>.<Suite>` runs
# `program --gtest_filter=Suite.*` (the prefix is the program's name without "tests_").
# Starting a test program costs more than most of its tests (the dynamic loader maps the ~70
# libraries the platform layer pulls in, about 0.15 s of processor time), so a process per suite
# instead of one per test takes that cost off the run about five times in six; the names stay
# those of the program and the suite, so `ctest -R fighters_vantor` or `-R SpellCards` picks what
# it names. The suites are listed when CTest starts, whenever the program is newer than the last
# listing (as gtest_discover_tests does with DISCOVERY_MODE PRE_TEST).
set(SKYVAULT_SUITE_LISTER ${CMAKE_CURRENT_LIST_DIR}/SkyvaultListTestSuites.cmake)

function(skyvault_discover_test_suites target)
  string(REGEX REPLACE "^tests_" "" prefix "${target}")
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${prefix}]==])
set(suites_file [==[${suites_file}]==])
set(working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
if(EXISTS \"\${program}\")
  if(NOT EXISTS \"\${suites_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${suites_file}\")
    include([==[${SKYVAULT_SUITE_LISTER}]==])
  endif()
  include(\"\${suites_file}\")
else()
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
endfunction()
