#!/usr/bin/env bash
# End to end: the stories of fighters other than Vantor, started from the story menu as a player
# does it. The one-player select lists every built fighter with a story; Down moves from Vantor to
# Quessa (her stand picture's colour replaces his), decide opens the level and deck panel and
# decide again starts her story: its first stage shows its title over her story's own picture
# (her green climb under the moon) for a few seconds of frames, the page "Stage 1" waiting for
# decide, and decide runs the dialogue on until the fight begins. What shows only for a while is
# read from the program's state digest log (its scene's steps and its battle's states, frame by
# frame) and from watchers of the picture's rows, not from screenshots, which a loaded machine takes
# seconds apart. The pause menu leads back to the select with Quessa kept; Down once more chooses
# Lirrow, whose story (her blue climb) reaches its first fight the same way; the pause menu's
# "Title" ends it.
#
#   story_stories.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_stories.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# Inside the chosen fighter's stand picture (its body) on the one-player select, a colour of the
# fighter's own.
readonly kQuessaBody="150 300 90 125 88"
readonly kLirrowBody="150 300 132 75 113"
# Left of the steps of a first stage's title picture, its story's own sky.
readonly kQuessaSky="50 72 38"
readonly kLirrowSky="38 68 91"

# From the select with the fighter chosen: the panel, the story's first stage title over its
# picture (from the program's log and the watchers of the picture's rows: it shows only for a few
# seconds of frames), its dialogue (decide on each page the log shows waiting) and its first fight.
play_to_first_fight() {
    local name="$1" sky="$2" mark
    step z "$name-options" "$kOptionPanel"
    mark=$(log_mark)
    start_stage_title_watch "$sky"
    press z
    expect_stage_title "$name-stage-title" "$mark"
    decide_through_scene "$name-fight" "$mark"
}

start_program
to_title_menu
press z
wait_for_picture story-select "$kVantorBody" "$kChosenRow" "$kModeTitle"
step Down story-select-quessa "$kQuessaBody" "$kChosenRow" "$kModeTitle"
play_to_first_fight quessa "$kQuessaSky"
# The pause menu's "Character select" asks about the replay (starting on No): decide leaves
# without saving, back at the one-player select with Quessa kept.
leave_fight_by_pause_row 2 ask
wait_for_picture story-select-again "$kQuessaBody" "$kChosenRow" "$kModeTitle"
step Down story-select-lirrow "$kLirrowBody" "$kChosenRow" "$kModeTitle"
play_to_first_fight lirrow "$kLirrowSky"
leave_fight_by_pause_row 3 ask
wait_for_picture title-after-stories "$(chosen 0)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Quessa's and Lirrow's stories were started from the story menu, each from its own first stage into its first fight"
exit 0
