#!/usr/bin/env bash
# precompile-headers.sh <header list> <output> <depfile> <depfile target> <compiler> <options...>
# Precompiles the headers that <header list> includes, read from standard input in the root
# folder, so that the result names no folder of the checkout or the build: two checkouts build
# the same bytes, and the compiler cache serves every file that uses it to either.
set -euo pipefail
list="$1" out="$2" depfile="$3" target="$4"
shift 4
cd /
"$@" -x c++-header -Xclang -fno-pch-timestamp -fpch-instantiate-templates \
    -MD -MF "$depfile" -MT "$target" - -o - <"$list" >"$out.tmp"
mv "$out.tmp" "$out"
