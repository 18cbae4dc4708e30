#!/usr/bin/env bash
# End to end: a window on a real X display, drawn by the software renderer, that is shown in parts
# (only where things moved) still shows the whole picture drawn, frame after frame: the platform
# tests' window test (GlWindowParts), run here on a virtual display of its own with SDL's X11
# video driver, which the unit test run does not have.
#
#   window_parts.sh <folder of the skyvault program; the test programs are in ../tests>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"

bin_dir="$(cd "${1:?usage: window_parts.sh <program folder>}" && pwd)"
tests="$bin_dir/../tests/tests_platform"
[[ -x "$tests" ]] || fail "no platform test program at $tests"
require_x_tools

output="$(export SDL_VIDEODRIVER=x11 LP_NUM_THREADS=2
          run_on_virtual_display "$tests" --gtest_filter='GlWindowParts.*' 2>&1)"
status=$?
echo "$output"
((status == 0)) || fail "the window test failed (status $status)"
grep -q '^\[  PASSED  \] 1 test' <<<"$output" || fail "the window test did not run on the display"
echo "the window shown in parts showed every frame whole"
