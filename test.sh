#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh          release build with debug info, every test
#   ./test.sh --asan   AddressSanitizer + UndefinedBehaviorSanitizer build, every test
#   ./test.sh --tsan   ThreadSanitizer build, every test
#                      (there each test program but the roster-wide one runs whole: -R vantor)
#   ./test.sh --fuzz   libFuzzer targets (in the --asan build), side by side, each for a short
#                      bounded time (FUZZ_SECONDS, default 20)
#   ./test.sh --fuzz --long   the same search for hours: each target for an hour (or FUZZ_SECONDS);
#                      what it finds is merged into tests/fuzz/corpus/ to be committed
# Arguments after the mode go to ctest: ./test.sh -- -R vantor runs only Vantor's tests (each
# suite a test, fighters_vantor.<suite>), and ./test.sh --asan -E e2e leaves the end-to-end runs out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
mode="${1:-}"
[[ $# -gt 0 ]] && shift

"$root/scripts/setup-deps.sh"

jobs=$(nproc)
# The sanitizer build (clang, AddressSanitizer and UndefinedBehaviorSanitizer) also holds the fuzz
# targets: the libraries are built once for the tests and the fuzzers.
asan_build() {
    CC=clang CXX=clang++ "$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DSKYVAULT_SANITIZE=address \
        -DSKYVAULT_FUZZ=ON -DSKYVAULT_BENCH=OFF -DCMAKE_C_FLAGS=-O1 -DCMAKE_CXX_FLAGS=-O1
}
case "$mode" in
""|--)
    dir=build
    "$root/scripts/build.sh" "$dir"
    ;;
--asan)
    dir=build-asan
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    asan_build
    ;;
--tsan)
    dir=build-tsan
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
    CC=clang CXX=clang++ "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DSKYVAULT_SANITIZE=thread \
        -DSKYVAULT_BENCH=OFF -DCMAKE_C_FLAGS=-O1 -DCMAKE_CXX_FLAGS=-O1
    ;;
--fuzz)
    # Only the fuzz targets, their seeds and the libraries they link; nothing new after --asan.
    SKYVAULT_BUILD_TARGETS=fuzz_targets asan_build
    if [[ "${1:-}" == --long ]]; then
        export FUZZ_SECONDS="${FUZZ_SECONDS:-3600}"
    fi
    exec "$root/scripts/run-fuzzers.sh" build-asan
    ;;
*)
    echo "usage: ./test.sh [-- | --asan | --tsan | --fuzz [--long]] [ctest arguments...]" >&2
    exit 2
    ;;
esac

cd "$dir"
ctest --output-on-failure --parallel "$jobs" --timeout 600 "$@"
