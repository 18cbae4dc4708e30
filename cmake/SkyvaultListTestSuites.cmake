# Run by CTest (see SkyvaultTestSuites.cmake) with `program`, `prefix`, `suites_file` and
# `working_directory` set: lists the program's suites and writes a test for each into suites_file,
# named `<prefix>.<suite>` (two programs may hold suites of one name).
execute_process(COMMAND "${program}" --gtest_list_tests
                WORKING_DIRECTORY "${working_directory}"
                TIMEOUT 60
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${program} failed (${result}):\n${listing}\n${errors}")
endif()
# A suite's line starts in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ...");
# its tests' lines are indented.
string(REGEX MATCHALL "(^|\n)[^ \n][^ \n]*\\." suite_lines "${listing}")
set(tests "")
foreach(line IN LISTS suite_lines)
  string(STRIP "${line}" line)
  string(REGEX REPLACE "\\.$" "" suite "${line}")
  set(name "${prefix}.${suite}")
  string(APPEND tests
    "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==])\n")
endforeach()
file(WRITE "${suites_file}" "${tests}")
