#!/usr/bin/env bash
# precompile-headers.sh <header list> <output> <depfile> <depfile target> <compiler> <options...>
# Precompiles the headers that <header list> includes and writes <output>.sum beside it, the
# checksum the compiler cache hashes instead of the precompiled file (CCACHE_PCH_EXTSUM, see
# scripts/build.sh): the compiler's version, the options and the text of every header that went in.
# It names no folder of the checkout or the build, so two checkouts share the cache for every file
# that uses the headers, and GCC's precompiled file, whose bytes differ each time it is made, is
# hashed by what it was made from.
# Clang reads the list from standard input in the root folder, so that its output names no folder
# either. GCC finds <output> only as the list's name with .gch added, beside it, where it takes it
# in place of the list's text (-include <header list>).
set -euo pipefail
list="$1" out="$2" depfile="$3" target="$4"
shift 4
compiler="$1"
if "$compiler" --version | grep -q clang; then
    (cd / && "$@" -x c++-header -Xclang -fno-pch-timestamp -fpch-instantiate-templates \
        -MD -MF "$depfile" -MT "$target" - -o - <"$list" >"$out.tmp")
else
    [[ "$out" == "$list.gch" ]] || { echo "precompile-headers.sh: gcc's output must be $list.gch" >&2; exit 2; }
    "$@" -x c++-header -MD -MF "$depfile" -MT "$target" "$list" -o "$out.tmp"
fi
# Every file named in the depfile after its target (one or more names a line, lines continued by
# a backslash), in the compiler's order, which does not depend on the folders' names; the header
# list itself read as text.
mapfile -t inputs < <(sed -e 's/\\$//' -e "1s|^[^:]*:||" "$depfile" | tr -s ' \t' '\n\n' | awk 'NF && !seen[$0]++')
{
    "$compiler" --version
    printf '%s\n' "${@:2}" | grep -v '^-I'  # the headers found there are hashed below
    cat "$list"
    for input in "${inputs[@]}"; do
        [[ "$input" == - || "$input" == "$list" ]] || cat "$input"
    done
} | sha256sum >"$out.sum.tmp"
mv "$out.tmp" "$out"
mv "$out.sum.tmp" "$out.sum"
