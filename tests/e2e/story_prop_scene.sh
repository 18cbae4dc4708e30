#!/usr/bin/env bash
# End to end: the scene before the first fight of Dorrick's story, as a player watches it. Down four
# times from Vantor on the one-player select chooses Dorrick, decide twice starts his story, and its
# scene plays by itself (a picture is kept on every look, decide pressed only on the pages that the
# program's state digest log shows waiting): Hestra drops in, lies down on the scenario's prop,
# which carries her lying across the stage until the script lets it go, gets up and comes back in
# until the fight is called. The program's log shows where she was when she lay down and when the
# script let the prop go, far apart; a watcher notes whether the screen showed her lying (a run of
# her blue along the floor, far wider than she stands). The pause menu's "Title" ends the stage and
# Quit the program with status 0.
#
#   story_prop_scene.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_prop_scene.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kDorrickBody="150 300 89 102 163"
# Hestra's blue, and the row just above the floor that her body lies along.
readonly kHestraBlue="49 82 198"
readonly kLyingRow=411
readonly kLyingWidth=30

start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
step Down select-quessa "$kChosenRow" "$kModeTitle"
step Down select-lirrow "$kChosenRow" "$kModeTitle"
step Down select-nimbel "$kChosenRow" "$kModeTitle"
step Down select-dorrick "$kDorrickBody" "$kChosenRow" "$kModeTitle"
step z options "$kOptionPanel"
mark=$(log_mark)
press z

# Most of the carry runs under the stage's title picture, and the camera follows her, so that on
# screen she lies uncovered for a fraction of a second, near one place: the program's log gives
# where the prop took her (the scene notes her x as it gives her each action, lying down (8) and
# let go (190)), and a row watcher notes when the screen shows her lying (her blue at least
# kLyingWidth wide along the lying row, about twice what she covers standing), which a loaded
# machine's watcher can miss.
start_row_watch lying $kLyingRow $kHestraBlue $kLyingWidth
watch_scene_until_fight "the fight of Dorrick's story" "$mark" 600
stop_row_watch lying

scene=$(log_since "$mark" | grep '^scene ')
lay=$(sed -n 's/^scene [0-9]* action hestra 8 x \(-\?[0-9]*\)$/\1/p' <<<"$scene" | head -n 1)
let_go=$(sed -n 's/^scene [0-9]* action hestra 190 x \(-\?[0-9]*\)$/\1/p' <<<"$scene" | head -n 1)
[[ -n "$lay" && -n "$let_go" ]] || fail "the scene gave Hestra no lying down and letting go:"$'\n'"$scene"
((let_go - lay > 300)) || fail "Hestra lay down at x $lay and was let go at x $let_go: her prop did not carry her"
seen="seen lying on screen at x $(awk 'NR == 1 { print $2 }' "$work/lying.txt")"
[[ -s "$work/lying.txt" ]] || seen="her lying not caught on screen by the watcher"

leave_fight_by_pause_row 3 ask
wait_for_picture title-after "$(chosen 0)" "$kTitleSky"
step Escape title-quit-after "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Hestra lay on the scenario's prop, which carried her from x $lay to x $let_go ($seen), and the scene played through to the fight"
exit 0
