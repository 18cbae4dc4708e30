#!/usr/bin/env bash
# End to end: a story's dialogue follows decide. From the one-player select (its first rows Hollen's
# and Vantor's), Up twice wraps to Kitterby's story, the last row; decide twice starts it. Her
# portrait speaks the first line, decide brings her rival's portrait with the next, and the decide
# on that last line closes the talk at once: both portraits slide out while the rival's scene still
# plays, long before the fight begins (the scene moves run for many seconds). Then the fight starts
# on its own; the pause menu's "Title" ends it.
#
#   story_dialogue.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_dialogue.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The talk's portraits: Kitterby's red hair on the left, her rival's white hair on the right.
readonly kKitterbyPortrait="160 240 192 48 64"
readonly kRivalPortrait="480 240 224 224 224"

# True once neither portrait shows (up to a minute, which only a fault waits out). Whether the talk
# closed at once is judged by what shows then, the fight not yet begun, not by the seconds it took:
# a loaded machine draws the portraits' slide in fewer frames a second.
portraits_gone() {
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        shot && ! matches "$kKitterbyPortrait" && ! matches "$kRivalPortrait" && return 0
        sleep 0.05
    done
    return 1
}

start_program
to_title_menu
press z
wait_for_picture story-select "$kChosenRow" "$kModeTitle"
taps Up Up
step z story-options "$kOptionPanel"
press z
wait_for_picture kitterby-first-line "$kKitterbyPortrait"
# Decide brings the next line, spoken by the rival.
step z rival-line "$kKitterbyPortrait" "$kRivalPortrait"
# Decide on the last line ends the talk: the portraits go, and the fight has not begun yet when
# they have (her scene plays on).
press z
portraits_gone || {
    cp "$work/shot.png" "$work/talk-stays.png"
    fail "the talk stayed on the screen after decide on its last line"
}
cp "$work/shot.png" "$work/talk-closed.png"
matches "${kStoryFight[@]}" && fail "the fight had already begun when the talk closed"
wait_for_picture story-fight "${kStoryFight[@]}"
leave_fight_by_pause_row 3 ask
wait_for_picture title-after-story "$(chosen 0)"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Kitterby's story talk followed decide line by line and closed before her scene and fight"
exit 0
