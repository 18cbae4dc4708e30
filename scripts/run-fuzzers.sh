#!/usr/bin/env bash
# run-fuzzers.sh <build-dir>: runs every fuzz target for FUZZ_SECONDS (default 20) each, starting
# from its seed corpus in tests/fuzz/corpus/<name> when one exists. Fails on any finding.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(cd "$1" && pwd)"
seconds="${FUZZ_SECONDS:-20}"
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no fuzz targets"
    echo "0 passed, 0 failed"
    exit 0
fi
passed=0
failed=0
work="$dir/fuzz-work"
mkdir -p "$work"
for target in "${targets[@]}"; do
    name="$(basename "$target")"
    name="${name#fuzz_}"
    corpus="$work/$name"
    mkdir -p "$corpus"
    seeds=()
    [[ -d "$root/tests/fuzz/corpus/$name" ]] && seeds+=("$root/tests/fuzz/corpus/$name")
    [[ -d "$dir/fuzz-seeds/$name" ]] && seeds+=("$dir/fuzz-seeds/$name")
    echo "== fuzz $name (${seconds}s)"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/$name-" \
        "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "fuzz target $name found a problem:"
        tail -n 40 "$work/$name.log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
