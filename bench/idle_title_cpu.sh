#!/usr/bin/env bash
# The processor time the game takes while it idles at the title: the real program on a virtual
# display of its own (software OpenGL, as a machine without a graphics driver has), left alone for
# a while, then sampled over a few seconds. Prints the cores it kept busy on average.
#
#   bench/idle_title_cpu.sh <folder of the skyvault program and its archives> [settle s] [sample s]
set -euo pipefail
bin_dir="$(cd "${1:?usage: idle_title_cpu.sh <program folder> [settle s] [sample s]}" && pwd)"
settle="${2:-20}"
sample="${3:-5}"
source "$(dirname "$0")/../tests/e2e/lib/virtual_display.bash"

work="$(mktemp -d "${TMPDIR:-/tmp}/skyvault-idle.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
cp "$bin_dir/skyvault" "$bin_dir"/varno[abc].dat "$work/"

measure() {
    XDG_RUNTIME_DIR="$work/runtime" ALSOFT_DRIVERS=null "$work/skyvault" >"$work/log" 2>&1 &
    local pid=$! ticks=$(getconf CLK_TCK)
    sleep "$settle"
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$sample"
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    awk -v d=$((after - before)) -v t="$ticks" -v s="$sample" 'BEGIN { printf "idle title: %.2f cores\n", d / t / s }'
}
export -f measure
export work settle sample
run_on_virtual_display bash -c measure
