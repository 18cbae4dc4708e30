#!/usr/bin/env bash
# End to end: the program does not grow from match to match. kMatches times the title's "Versus
# computer" leads through the character select (1P takes the next fighter of the row each time, so
# every match is a pairing not played before) into a fight, which is left after four seconds of
# battle frames by the pause menu's "Title" row. The program writes the heap it holds once each
# match has been unloaded and the heap has settled (SKYVAULT_MEMORY_LOG), whatever free space the
# allocator keeps (up to 64 MB, so that the resident size is a poor measure). The settled figure
# grows by up to some 200 KB a match, most of it in the GL driver's own blocks and the rest buffers
# reaching the busiest frame drawn; on a loaded machine the figure can also step up once by a few
# megabytes and stay. A match that leaves something behind leaves it every match (one
# fighter's pictures kept would be megabytes a match): the middle of the heap's growths from one
# match to the next may be at most kHeapGrowthKb, which one step does not move, and the heap after
# the last match may exceed the first's by at most kHeapBoundKb. The resident memory after the last
# match may exceed that after the first by at most kGrowthKb: a match's pictures, patterns, sounds
# and effects freed on other threads than made them once piled up in the allocator's arenas, some
# 25 MB a match until they levelled off near 240 MB. Quit then ends the program with status 0.
#
#   match_memory.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: match_memory.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kMatches=5 kGrowthKb=12288 kHeapGrowthKb=768 kHeapBoundKb=8192
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# The heap in kB once match $1 has been unloaded (its fighters and stage deleted, at idle
# priority) and the heap has settled: waits for the program's line.
export SKYVAULT_MEMORY_LOG="$work/memory.log"
heap_after_match_kb() {
    local deadline=$((SECONDS + 120)) line
    while ((SECONDS < deadline)); do
        line=$(awk -v n="$1" '$1 == "unloaded" && $2 == n { print $4 }' "$SKYVAULT_MEMORY_LOG" 2>/dev/null)
        [[ -n "$line" ]] && { echo $((line / 1024)); return 0; }
        kill -0 "$pid" 2>/dev/null || fail "the program ended before match $1 was unloaded"$'\n'"$(cat "$log")"
        sleep 0.1
    done
    fail "no memory line after match $1: $(cat "$SKYVAULT_MEMORY_LOG" 2>/dev/null)"
}

start_program
to_title_menu
first="" first_heap="" last_heap="" growths=()
for played in $(seq 1 "$kMatches"); do
    move_menu Down 0 2 "title-versus-$played"
    step z "character-select-$played" "${kSelect[@]}"
    # The cursor starts on the last match's fighter: Right takes the next one.
    ((played > 1)) && taps Right
    # 1P's fighter and deck, 2P's fighter and deck, then the stage.
    taps z z z z
    wait_for_picture "stage-panel-$played" "$kStagePanel"
    step z "fight-$played" "${kFight[@]}"
    # Four seconds of battle frames, however slowly a loaded machine plays them: what a match
    # leaves (its buffers grown to its busiest frame) follows what was played, not the clock.
    wait_battle_seconds 4
    leave_fight_by_pause_row 3 ask
    wait_for_picture "title-after-match-$played" "$(chosen 2)" "$kTitleSky"
    heap=$(heap_after_match_kb "$played") || exit 1
    now=$(resident_kb)
    echo "after match $played: heap $heap kB, $now kB resident"
    if [[ -z "$first" ]]; then
        first=$now first_heap=$heap
    else
        ((heap - first_heap <= kHeapBoundKb)) ||
            fail "match $played left $((heap - first_heap)) kB more on the heap than the first (at most $kHeapBoundKb)"
        growths+=($((heap - last_heap)))
    fi
    last_heap=$heap
    move_menu Up 2 0 "title-back-$played"
done
# The middle of the growths (the mean of the middle two of an even count).
mapfile -t sorted < <(printf '%s\n' "${growths[@]}" | sort -n)
middle=$(((sorted[(${#sorted[@]} - 1) / 2] + sorted[${#sorted[@]} / 2]) / 2))
((middle <= kHeapGrowthKb)) ||
    fail "the heap grew by $middle kB a match in the middle (${growths[*]} kB; at most $kHeapGrowthKb)"
((now - first <= kGrowthKb)) ||
    fail "the program grew by $((now - first)) kB from the first match to match $kMatches (at most $kGrowthKb)"

step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"
echo "$kMatches matches grew the program by $((now - first)) kB, its heap by $((heap - first_heap)) kB (by ${growths[*]} kB a match)"
exit 0
