#!/usr/bin/env bash
# End to end: the stories of fighters other than Vantor, started from the story menu as a player
# does it. The one-player select lists every built fighter with a story; Down moves from Vantor to
# Quessa (her stand picture's colour replaces his), decide opens the level and deck panel and
# decide again starts her story: its first stage shows its title over her story's own picture
# (her green climb under the moon), and decide runs the dialogue on until the fight begins. The
# pause menu leads back to the select with Quessa kept; Down once more chooses Lirrow, whose story
# (her blue climb) reaches its first fight the same way; the pause menu's "Title" ends it.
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
# A first stage's title over its story's picture: the moon, and the climb's colour left of the
# steps (each story's own).
readonly kMoon="560 70 244 231 189"
readonly kQuessaClimb="20 240 50 72 38"
readonly kLirrowClimb="20 240 38 68 91"

# Presses decide until the picture shows (the dialogue's pages end on decide), at most 90 s, which
# only a fault waits out.
decide_until() {
    local name="$1" deadline=$((SECONDS + 90)) seen=0
    shift
    until shot && matches "$@"; do
        cp "$work/shot.png" "$work/$name-before-$((seen++)).png"
        ((SECONDS < deadline)) || fail "the $name did not appear; last colours: $(colours_of "$@")"
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the $name:"$'\n'"$(cat "$log")"
        press z
        sleep 0.5
    done
    cp "$work/shot.png" "$work/$name.png"
}

# From the select with the fighter chosen: the panel, the story's first stage title over its
# picture, its dialogue and its first fight.
play_to_first_fight() {
    local name="$1" climb="$2"
    step z "$name-options" "$kOptionPanel"
    press z
    wait_for_picture "$name-stage-title" "$kMoon" "$climb"
    decide_until "$name-fight" "${kStoryFight[@]}"
}

start_program
to_title_menu
press z
wait_for_picture story-select "$kVantorBody" "$kChosenRow" "$kModeTitle"
step Down story-select-quessa "$kQuessaBody" "$kChosenRow" "$kModeTitle"
play_to_first_fight quessa "$kQuessaClimb"
# The pause menu's "Character select" asks about the replay (starting on No): decide leaves
# without saving, back at the one-player select with Quessa kept.
leave_fight_by_pause_row 2 ask
wait_for_picture story-select-again "$kQuessaBody" "$kChosenRow" "$kModeTitle"
step Down story-select-lirrow "$kLirrowBody" "$kChosenRow" "$kModeTitle"
play_to_first_fight lirrow "$kLirrowClimb"
leave_fight_by_pause_row 3 ask
wait_for_picture title-after-stories "$(chosen 0)"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Quessa's and Lirrow's stories were started from the story menu, each from its own first stage into its first fight"
exit 0
