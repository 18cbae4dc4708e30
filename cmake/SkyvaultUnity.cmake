# Unity builds. A fighter is some thirty source files that each compile the same headers and
# generate the same inline and template code again; compiled as one translation unit per fighter
# (its library sources, its test program, its content in the data kit) they take about a quarter of
# the processor time (two fighters measured with clang: the library from 36 s to 10 s, the tests
# from 59 s to 11 s, the data kit's content from 32 s to 14 s). Each fighter's files are written to
# be compiled together: a name private to one file (in an anonymous namespace or static) must not
# clash with another file of the same fighter, and a using-directive reaches every file after it;
# the ids and helpers several files share live in the fighter's own headers. The test programs
# outside fighters/ compile their files in batches of eight the same way (tests/CMakeLists.txt),
# which halves their compile (measured on two cores without the compiler cache: 220 units in 110 s
# of processor time before, 48 in 57 s after). -DSKYVAULT_UNITY=OFF compiles every file on its own
# (each still includes what it uses).
option(SKYVAULT_UNITY "Compile each fighter's sources, and the test programs' in batches, as few translation units" ON)

# skyvault_unity_sources(<sources variable> <folder> <name> [BATCH <n>])
# Replaces, in the list <sources variable>, the .cpp files in each subfolder of <folder> by one
# generated source per subfolder that includes them in order; with BATCH, by one generated source
# per <n> files of a subfolder, in order, so that a folder of many files keeps a few units to
# compile side by side. A source with compile options of its own (an optimisation, no precompiled
# headers) keeps them and is compiled on its own. The generated file names the sources relative to
# the checkout (found through the project's include folder), so that two checkouts compile the
# same text and share the compiler cache. <name> keeps the files of different targets that use one
# folder apart.
function(skyvault_unity_sources sources_var folder name)
  cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
  if(NOT SKYVAULT_UNITY)
    return()
  endif()
  set(kept "")
  set(groups "")
  foreach(source IN LISTS ${sources_var})
    file(RELATIVE_PATH relative ${folder} ${source})
    get_source_file_property(own_options ${source} COMPILE_OPTIONS)
    if(source MATCHES "\\.cpp$" AND relative MATCHES "^([a-z0-9_]+)/" AND NOT own_options)
      set(group ${CMAKE_MATCH_1})
      if(ARG_BATCH)
        if(NOT DEFINED count_${group})
          set(count_${group} 0)
        endif()
        math(EXPR batch "${count_${group}} / ${ARG_BATCH} + 1")
        math(EXPR count_${group} "${count_${group}} + 1")
        set(group ${group}_${batch})
      endif()
      file(RELATIVE_PATH from_root ${PROJECT_SOURCE_DIR} ${source})
      if(NOT group IN_LIST groups)
        list(APPEND groups ${group})
        set(text_${group} "")
      endif()
      string(APPEND text_${group} "#include \"${from_root}\"\n")
      continue()
    endif()
    list(APPEND kept ${source})
  endforeach()
  foreach(group IN LISTS groups)
    set(unity_source ${PROJECT_BINARY_DIR}/unity/${name}/${group}.cpp)
    # Written only when the list changes, so that configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT ${unity_source} CONTENT "${text_${group}}" @ONLY)
    list(APPEND kept ${unity_source})
  endforeach()
  set(${sources_var} ${kept} PARENT_SCOPE)
endfunction()
