# Compiler flags shared by every target of the project.

add_compile_options(-Wall -Wextra)

# lld links the test programs, each holding every library with its debug information, several
# times faster than the system's default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SKYVAULT_HAS_LLD)
if(SKYVAULT_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Game logic must compute the same bits in every build (replays, network peers):
# no contraction into FMA, no assumption about the rounding mode, SSE2 math. Without
# -frounding-math a compiler folds inexact constants at nearest and turns y - (-a * b) into
# y + a * b, which differ under the game thread's upward rounding: clang needs it as much as gcc.
set(skyvault_determinism_common -ffp-contract=off -frounding-math)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  list(APPEND skyvault_determinism_common -msse2 -mfpmath=sse)
endif()
# GCC's SSA back-propagation drops a fabs whose sign a later square seems not to need, ignoring
# -frounding-math: under upward rounding 1.5 * -d and 1.5 * d differ, and the gcc -O2 build then
# computes other bits than gcc -O0 and clang do.
set(SKYVAULT_GCC_DETERMINISM_FLAGS ${skyvault_determinism_common} -fno-ssa-backprop)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SKYVAULT_DETERMINISM_FLAGS ${SKYVAULT_GCC_DETERMINISM_FLAGS})
else()
  set(SKYVAULT_DETERMINISM_FLAGS ${skyvault_determinism_common})
endif()

# The fuzz targets are built in the AddressSanitizer build, beside its tests: one clang build
# serves both, and fuzzing compiles nothing of its own.
if(SKYVAULT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SKYVAULT_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  if(SKYVAULT_SANITIZE STREQUAL "")
    set(SKYVAULT_SANITIZE address)
  elseif(NOT SKYVAULT_SANITIZE STREQUAL "address")
    message(FATAL_ERROR "SKYVAULT_FUZZ builds with SKYVAULT_SANITIZE=address")
  endif()
  # Coverage for libFuzzer in the code the targets reach (the project's libraries); the tests
  # linking the same libraries run it without libFuzzer.
  set(SKYVAULT_COVERAGE_FLAGS -fsanitize=fuzzer-no-link)
endif()

# The sanitizer builds carry line tables only, all that their reports' stack traces need: their
# compiles take 6 to 8 per cent less processor time than with full debug information.
if(NOT SKYVAULT_SANITIZE STREQUAL "")
  add_compile_options(-gline-tables-only)
endif()
if(SKYVAULT_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(SKYVAULT_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT SKYVAULT_SANITIZE STREQUAL "")
  message(FATAL_ERROR "SKYVAULT_SANITIZE must be '', 'address' or 'thread'")
endif()

# Debug information names the sources relative to the checkout, so that two checkouts in different
# folders compile to the same objects and share the compiler cache.
add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=. -fdebug-prefix-map=${PROJECT_BINARY_DIR}=build)
