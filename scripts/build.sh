#!/usr/bin/env bash
# build.sh <build-dir> [cmake options...]: configures (again when the options change) and builds
# incrementally (everything, or only the targets named in SKYVAULT_BUILD_TARGETS).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; shift
# ccache hits across checkouts in different folders (a session's own and CI's clean clone): paths
# below the checkout are hashed relative to it, the working directory is not hashed, and the debug
# information names the sources relative to the checkout (see the prefix map in SkyvaultOptions).
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# Depend mode: a file's hash comes from the compiler's own list of what it included, so a miss costs
# one compile instead of a preprocessor run and a compile, and files that use the precompiled
# headers are cached too (the preprocessor cannot expand a header precompiled from standard input).
export CCACHE_DEPEND=1
# A hit hashes every header the source included (some three hundred of the standard library's);
# the inode cache keeps those hashes between calls (keyed by file, size and times), so that a hit
# costs a third of the processor time.
export CCACHE_INODECACHE=1
# A source that uses precompiled headers is hashed with their checksum, written beside them
# (scripts/precompile-headers.sh), not with the file: GCC's differs in each new build folder.
export CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# Room for the release, sanitizer and fuzz builds of two checkouts as the code grows; ccache's
# default 5 GB already evicts entries that a warm CI run needs.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-15G}"
# Clang unless CC and CXX name other compilers: it compiles this code about a third faster than gcc
# (the tests nearly twice as fast), and the sanitizer and fuzz builds need it anyway. The tests
# check the determinism flags with gcc as well (tests/CMakeLists.txt).
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
# A folder is configured afresh when its compilers or options change: CMake keeps a compiler and
# every option once cached, so a changed one would otherwise be ignored or half applied.
signature="$CC $CXX $*"
if [[ ! -f "$dir/build.ninja" || "$(cat "$dir/.configure-options" 2>/dev/null)" != "$signature" ]]; then
    rm -rf "$dir/CMakeCache.txt" "$dir"/CMakeFiles/[0-9]*.[0-9]*
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    printf '%s' "$signature" >"$dir/.configure-options"
fi
targets=()
for target in ${SKYVAULT_BUILD_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$dir" --parallel "${SKYVAULT_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
