#!/usr/bin/env bash
# End to end: the scene before the first fight of Dorrick's story, as a player watches it. Down four
# times from Vantor on the one-player select chooses Dorrick, decide twice starts his story, and its
# scene plays by itself (a picture is kept on every look, decide pressed only on the pages that the
# program's state digest log shows waiting): Hestra drops in, lies down on the scenario's prop,
# which carries her lying across the stage, gets up and comes back in until the fight is called. She is seen lying (a run of her blue along the
# floor, far wider than she stands) at places far apart. The pause menu's
# "Title" ends the stage and Quit the program with status 0.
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

# The prop carries her across in well under a second, too quick for the kept pictures on a loaded
# machine: a row watcher notes where along the lying row her blue runs at least kLyingWidth wide
# (standing she covers about half of that).
start_row_watch lying $kLyingRow $kHestraBlue $kLyingWidth
watch_scene_until_fight "the fight of Dorrick's story" "$mark" 600
stop_row_watch lying

read -r least most < <(awk 'NR == 1 { lo = hi = $2 } { lo = $2 < lo ? $2 : lo; hi = $2 > hi ? $2 : hi }
                            END { if (NR) print lo, hi }' "$work/lying.txt")
[[ -n "${least:-}" ]] || fail "Hestra was never seen lying on her prop; the watcher: $(cat "$work/lying-watch.log")"
((most - least > 100)) || fail "Hestra lay only between x $least and $most: her prop did not carry her"

leave_fight_by_pause_row 3 ask
wait_for_picture title-after "$(chosen 0)"
step Escape title-quit-after "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Hestra lay on the scenario's prop from x $least to x $most, and the scene played through to the fight"
exit 0
