#!/usr/bin/env bash
# End to end: the scene before the first fight of Elbrin's story, as a player watches it. With
# Hollen's story marked cleared in the score file (lib/unlock_fighter.py --story-cleared), Up from
# Vantor on the one-player select chooses Elbrin, decide twice starts his story, and its scene
# plays by itself (a picture is kept on every look, decide pressed only on the pages that the
# program's state digest log shows waiting): his reflection sways, strikes its poses, rises with
# the camera, drops from high up, lands, rises and lands again, crouches and leaps and lands once
# more, launches itself and drops back in, until the fight is called (the log's round call, after
# the scene's actions). The pause menu's "Title" ends the stage and Quit the program with status 0.
#
#   story_elbrin_scene.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_elbrin_scene.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
enter_display

readonly kHollen=15
readonly kElbrinBody="150 300 86 137 76"

# The first start writes the score file; Hollen's story cleared opens Elbrin's.
start_program
to_title_menu
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"
"$python" "$here/lib/unlock_fighter.py" --story-cleared "$work/game/scorezq.dat" "$kHollen" ||
    fail "the score file does not read"

start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
step Up select-elbrin "$kElbrinBody" "$kChosenRow" "$kModeTitle"
step z options "$kOptionPanel"
mark=$(log_mark)
press z

watch_scene_until_fight "the fight of Elbrin's story" "$mark" 600

leave_fight_by_pause_row 3 ask
wait_for_picture title-after "$(chosen 0)" "$kTitleSky"
step Escape title-quit-after "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Elbrin's story opened once Hollen's was cleared, and its opening scene played through to the fight"
exit 0
