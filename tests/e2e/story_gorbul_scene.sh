#!/usr/bin/env bash
# End to end: the scene before Bellweth's battle against Gorbul, as a player watches it. On the
# one-player select Down walks from Vantor's row to Bellweth's, decide twice starts her story, and
# decide runs its stage title and greeting on (pressed only on the pages that the program's state
# digest log shows waiting); then his scene plays by itself (a picture is kept on every look): he
# drops in, is laid on the scenario's prop, which carries him off, comes back in from the right and
# the left, takes his scene poses and shows his weather, until the fight is called. The pause menu's "Title" ends the stage and Quit the program with status 0.
#
#   story_gorbul_scene.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_gorbul_scene.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# Bellweth's row: twelve rows below Vantor's.
readonly kRowsToBellweth=12

start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
for row in $(seq 1 "$kRowsToBellweth"); do
    step Down "select-row-$row" "$kChosenRow" "$kModeTitle"
done
step z options "$kOptionPanel"
mark=$(log_mark)
press z

# The greeting's pages end on decide, the scene runs by itself.
watch_scene_until_fight "the fight against Gorbul" "$mark" 400

leave_fight_by_pause_row 3 ask
wait_for_picture title-after "$(chosen 0)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Bellweth's story reached Gorbul's scene, which played through to the fight"
exit 0
