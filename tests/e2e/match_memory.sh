#!/usr/bin/env bash
# End to end: the program does not grow from match to match. Four times the title's "Versus
# computer" leads through the character select (1P takes the next fighter of the row each time)
# into a fight, which is left after a few seconds by the pause menu's "Title" row. The program's
# resident memory after the fourth match may exceed that after the first by at most kGrowthKb:
# a match's pictures, patterns, sounds and effects freed on other threads than made them once
# piled up in the allocator's arenas, some 25 MB a match until they levelled off near 240 MB.
# Quit then ends the program with status 0.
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

readonly kMatches=4 kGrowthKb=12288
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

start_program
to_title_menu
first=""
for played in $(seq 1 "$kMatches"); do
    move_menu Down 0 2 "title-versus-$played"
    step z "character-select-$played" "${kSelect[@]}"
    # The cursor starts on the last match's fighter: Right takes the next one.
    ((played > 1)) && taps Right
    # 1P's fighter and deck, 2P's fighter and deck, then the stage.
    taps z z z z
    wait_for_picture "stage-panel-$played" "$kStagePanel"
    step z "fight-$played" "${kFight[@]}"
    sleep 4
    leave_fight_by_pause_row 3 ask
    wait_for_picture "title-after-match-$played" "$(chosen 2)"
    # The unloading runs at idle priority after the battle scene has gone.
    sleep 3
    now=$(resident_kb)
    echo "after match $played: $now kB resident"
    [[ -z "$first" ]] && first=$now
    move_menu Up 2 0 "title-back-$played"
done
((now - first <= kGrowthKb)) ||
    fail "the program grew by $((now - first)) kB from the first match to match $kMatches (at most $kGrowthKb)"

step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"
echo "$kMatches matches grew the program by $((now - first)) kB"
exit 0
