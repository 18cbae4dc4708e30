#!/usr/bin/env bash
# End to end: the stories that open one after another. The one-player select lists Hollen's story
# first, the stories it has opened after it, then the others from Vantor's, where the cursor starts.
# The first start writes the score file; with Hollen's story marked cleared in it
# (lib/unlock_fighter.py --story-cleared, as finishing it would), Elbrin's story is offered right
# after hers and Jossary's not yet: Up from Vantor moves to Elbrin (his stand picture's colour
# replaces Vantor's), decide opens the level and deck panel and decide again starts his story: its
# first stage shows its title over his story's own picture (his climb under the moon) for a few
# seconds of frames, the page "Stage 1" waiting for decide, and decide runs the scenes and the
# dialogue on until the fight begins (what shows only for a while is read from the program's state
# digest log and from watchers of the picture's rows). With Elbrin's story marked cleared as
# well, Jossary's follows his: Up from Vantor chooses her, and her story reaches its first fight the
# same way. The pause menu's "Title" ends each, and Quit ends the program with status 0.
#
#   story_unlocks.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_unlocks.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
enter_display

readonly kHollen=15
readonly kElbrin=16
# Inside the chosen fighter's stand picture (its body) on the one-player select, a colour of the
# fighter's own.
readonly kElbrinBody="150 300 86 137 76"
readonly kJossaryBody="150 300 128 87 101"
# Left of the steps of Elbrin's first stage's title picture, his story's own sky. Jossary's short
# stand-in story opens with its dialogue, without a title.
readonly kElbrinSky="57 78 117"

# From the title menu: the story select, Up to each fighter's row in turn (their stand pictures'
# colours), the last one's panel, its first stage's title over its picture (if it has one: from the
# program's log and the watchers of the picture's rows, for it shows only a few seconds of frames),
# its scenes and dialogue (decide on each page the log shows waiting), its first fight; then the
# pause menu's "Title" and Quit.
play_story_to_first_fight() {
    local name="$1" sky="$2" body row=0 mark
    shift 2
    start_program
    to_title_menu
    press z
    wait_for_picture "$name-select" "$kVantorBody" "$kChosenRow" "$kModeTitle"
    for body in "$@"; do
        step Up "$name-select-row-$((++row))" "$body" "$kChosenRow" "$kModeTitle"
    done
    step z "$name-options" "$kOptionPanel"
    mark=$(log_mark)
    [[ -z "$sky" ]] || start_stage_title_watch "$sky"
    press z
    [[ -z "$sky" ]] || expect_stage_title "$name-stage-title" "$mark"
    decide_through_scene "$name-fight" "$mark"
    leave_fight_by_pause_row 3 ask
    wait_for_picture "$name-title-after" "$(chosen 0)" "$kTitleSky"
    step Escape "$name-title-quit" "$(chosen 11)"
    press z
    expect_clean_exit "decide on Quit"
}

# The first start writes the score file.
start_program
to_title_menu
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

"$python" "$here/lib/unlock_fighter.py" --story-cleared "$work/game/scorezq.dat" "$kHollen" ||
    fail "the score file does not read"
play_story_to_first_fight elbrin "$kElbrinSky" "$kElbrinBody"

"$python" "$here/lib/unlock_fighter.py" --story-cleared "$work/game/scorezq.dat" "$kElbrin" ||
    fail "the score file does not read"
play_story_to_first_fight jossary "" "$kJossaryBody"

echo "Elbrin's story was offered once Hollen's was cleared, Jossary's once Elbrin's was; each started from the story menu and reached its first fight"
exit 0
