#!/usr/bin/env bash
# run-fuzzers.sh <build-dir>: runs every fuzz target for FUZZ_SECONDS (default 20) each, as many at
# once as there are cores (FUZZ_JOBS), starting from the corpus the checkout keeps for it in
# tests/fuzz/corpus/<name> and the data kit's seeds when there are. The targets' own log lines go
# to a log file per target (fuzz-work/<name>.log), shown only for a target that finds a problem.
# Fails on any finding.
#
# The kept corpus grows: after a clean run, the inputs that reached code the kept corpus and the
# seeds did not are merged into tests/fuzz/corpus/<name> (libFuzzer's -merge=1, which keeps only
# inputs that add coverage), so the next run starts where this one left off; commit what it adds.
# A kept corpus larger than FUZZ_CORPUS_FILES files (default 100) or FUZZ_CORPUS_BYTES bytes
# (default 131072) is minimised again, largest inputs dropped first; files with names of their own
# (not libFuzzer's hash names) are regression inputs and are always kept. FUZZ_KEEP=0 leaves the
# kept corpus as it is (a run whose checkout is thrown away, as CI's, spends no time on it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(cd "$1" && pwd)"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-$(nproc)}"
max_files="${FUZZ_CORPUS_FILES:-100}"
max_bytes="${FUZZ_CORPUS_BYTES:-131072}"
keep="${FUZZ_KEEP:-1}"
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

# libFuzzer names the inputs it keeps by their SHA-1; any other name was given by a person.
is_hash_name() {
    [[ "$(basename "$1")" =~ ^[0-9a-f]{40}$ ]]
}

# The kept corpus's file count and byte count.
corpus_size() {
    find "$1" -maxdepth 1 -type f -printf '%s\n' | awk '{ n++; b += $1 } END { print n + 0, b + 0 }'
}

# Merges this run's finds (fuzz-work/<name>) into the kept corpus, then holds it to the caps.
keep_new_inputs() {
    local target="$1" name="$2" kept="$3" found="$4" log="$5"
    shift 5
    local options=(-timeout=10 -rss_limit_mb=2048 -close_fd_mask=3)
    # What is already covered, the kept corpus and the seeds, then whatever of the finds adds to it.
    local merged="$work/$name.merged" seed file
    rm -rf "$merged"
    mkdir -p "$merged"
    cp -r "$kept/." "$merged/"
    for seed in "$@"; do
        for file in "$seed"/*; do cp "$file" "$merged/seed-$(basename "$file")"; done
    done
    ls "$merged" | sort >"$merged.before"
    "$target" -merge=1 "${options[@]}" "$merged" "$found" >>"$log" 2>&1 || return 1
    ls "$merged" | sort | comm -13 "$merged.before" - | while read -r file; do cp "$merged/$file" "$kept/"; done
    rm -rf "$merged" "$merged.before"

    local count bytes
    read -r count bytes < <(corpus_size "$kept")
    [[ $count -le $max_files && $bytes -le $max_bytes ]] && return 0
    # Over a cap: the smallest set of the libFuzzer-named inputs that covers what they cover,
    # beside the named ones; then the largest dropped until it fits.
    local fresh="$work/$name.fresh" hashed="$work/$name.hashed"
    rm -rf "$fresh" "$hashed"
    mkdir -p "$fresh" "$hashed"
    for file in "$kept"/*; do
        if is_hash_name "$file"; then mv "$file" "$hashed/"; else cp "$file" "$fresh/"; fi
    done
    "$target" -merge=1 "${options[@]}" "$fresh" "$hashed" >>"$log" 2>&1 || return 1
    for file in "$fresh"/*; do
        is_hash_name "$file" && cp "$file" "$kept/"
    done
    rm -rf "$fresh" "$hashed"
    read -r count bytes < <(corpus_size "$kept")
    local size
    while read -r size file; do
        [[ $count -le $max_files && $bytes -le $max_bytes ]] && break
        rm -f "$file"
        count=$((count - 1))
        bytes=$((bytes - size))
    done < <(find "$kept" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -printf '%s %p\n' |
        sort -rn)
    echo "kept corpus of $name minimised to $count files, $bytes bytes" >>"$log"
}

# One target: this run's finds go to fuzz-work/<name>, then into the kept corpus; the status file
# records how it ended.
run_one() {
    shopt -s nullglob
    local target="$1" name kept found log
    name="$(basename "$target")"
    name="${name#fuzz_}"
    kept="$root/tests/fuzz/corpus/$name"
    found="$work/$name"
    log="$work/$name.log"
    rm -rf "$found"
    mkdir -p "$found" "$kept"
    local seeds=()
    [[ -d "$dir/fuzz-seeds/$name" ]] && seeds+=("$dir/fuzz-seeds/$name")
    # close_fd_mask=3: the code under test prints nothing; libFuzzer and the sanitizers keep their
    # own copy of stderr for what they report.
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
        -print_final_stats=1 -artifact_prefix="$work/$name-" "$found" "$kept" "${seeds[@]}" >"$log" 2>&1 &&
        { [[ "$keep" == 0 ]] || keep_new_inputs "$target" "$name" "$kept" "$found" "$log" "${seeds[@]}"; }; then
        echo passed >"$work/$name.status"
    else
        echo failed >"$work/$name.status"
    fi
}
export -f run_one keep_new_inputs is_hash_name corpus_size
export root dir work seconds max_files max_bytes keep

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
