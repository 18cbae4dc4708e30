# skyvault_library(<folder> [DEPENDS <folder>...])
# Builds every .cpp below <folder> into the static library skyvault_<folder>.
# New files are picked up without editing any CMakeLists.
set(SKYVAULT_LIBRARIES "" CACHE INTERNAL "")

function(skyvault_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  set(target skyvault_${folder})
  add_library(${target} STATIC)
  file(GLOB_RECURSE all_files CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  if(folder STREQUAL "fighters")
    skyvault_unity_sources(all_files ${PROJECT_SOURCE_DIR}/fighters ${target})
  endif()
  target_sources(${target} PRIVATE ${all_files})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${SKYVAULT_DETERMINISM_FLAGS} ${SKYVAULT_COVERAGE_FLAGS})
  # The libraries above the platform layer share one set of precompiled headers (the platform's
  # own few files compile with its other definitions).
  if(folder STREQUAL "fighters")
    skyvault_precompiled_headers(${target} fighters SKYVAULT_FIGHTER_PCH_HEADERS)
  elseif(NOT folder STREQUAL "platform")
    skyvault_precompiled_headers(${target} game SKYVAULT_PCH_HEADERS)
  endif()
  target_link_libraries(${target} PUBLIC Threads::Threads)
  foreach(dep IN LISTS ARG_DEPENDS)
    if(TARGET skyvault_${dep})
      target_link_libraries(${target} PUBLIC skyvault_${dep})
    endif()
  endforeach()
  if(folder STREQUAL "platform")
    target_link_libraries(${target} PUBLIC PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::OPENAL
                          PkgConfig::VORBIS PkgConfig::FREETYPE PkgConfig::FONTCONFIG)
  endif()
  if(folder STREQUAL "engine")
    target_link_libraries(${target} PUBLIC ZLIB::ZLIB Boost::regex)
  endif()
  set(SKYVAULT_LIBRARIES ${SKYVAULT_LIBRARIES} ${target} CACHE INTERNAL "")
endfunction()

# Links every project library into <target>. The engine calls hooks of the front end and the
# framework reads the battle state, so the static libraries are linked as one group.
function(skyvault_link_all target)
  string(JOIN "," libs ${SKYVAULT_LIBRARIES})
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${libs}>")
endfunction()
