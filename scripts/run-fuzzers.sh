#!/usr/bin/env bash
# run-fuzzers.sh <build-dir>: runs every fuzz target for FUZZ_SECONDS (default 20) each, as many at
# once as there are cores (FUZZ_JOBS), starting from its seed corpus in tests/fuzz/corpus/<name>
# and the data kit's seeds when there are. The targets' own log lines go to a log file per target
# (fuzz-work/<name>.log), shown only for a target that finds a problem. Fails on any finding.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(cd "$1" && pwd)"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-$(nproc)}"
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no fuzz targets"
    echo "0 passed, 0 failed"
    exit 0
fi
# The system libraries' process-wide caches (fontconfig's, for the targets that draw text) are
# not leaks of the code under test.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work="$dir/fuzz-work"
mkdir -p "$work"
rm -f "$work"/*.status

# One target: its corpus grows in fuzz-work/<name>; the status file records how it ended.
run_one() {
    local target="$1" name corpus
    name="$(basename "$target")"
    name="${name#fuzz_}"
    corpus="$work/$name"
    mkdir -p "$corpus"
    local seeds=()
    [[ -d "$root/tests/fuzz/corpus/$name" ]] && seeds+=("$root/tests/fuzz/corpus/$name")
    [[ -d "$dir/fuzz-seeds/$name" ]] && seeds+=("$dir/fuzz-seeds/$name")
    # close_fd_mask=3: the code under test prints nothing; libFuzzer and the sanitizers keep their
    # own copy of stderr for what they report.
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
        -print_final_stats=1 -artifact_prefix="$work/$name-" "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1; then
        echo passed >"$work/$name.status"
    else
        echo failed >"$work/$name.status"
    fi
}
export -f run_one
export root dir work seconds

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}

passed=0
failed=0
for target in "${targets[@]}"; do
    name="$(basename "$target")"
    name="${name#fuzz_}"
    if [[ "$(cat "$work/$name.status" 2>/dev/null)" == passed ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "fuzz target $name found a problem:"
        tail -n 40 "$work/$name.log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
