#!/usr/bin/env bash
# End to end: the whole built roster offline. With the data set the build writes (the sibling
# program's set included), the title's "Versus computer" opens the character select, where Right
# walks 1P's card over all twelve built fighters and back to the first. 1P takes Gessamy, a fighter
# that the select offers only with the sibling set; the computer takes its fighter and the match
# starts and runs. The pause menu's "Title" row leaves for the title (the replay question's No
# leaves the replay unsaved), and Quit ends the program with status 0.
#
#   versus_roster.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: versus_roster.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# 1P's portrait card near its top, in the colour of the fighter it shows (the data kit's colour
# of each id: red 60 + 53 id, green 60 + 97 id, blue 80 + 31 id, each modulo 160).
card_of() {
    local id="$1"
    echo "30 76 $((60 + id * 53 % 160)) $((60 + id * 97 % 160)) $((80 + id * 31 % 160))"
}
# The roster row from the right: the cursor starts on Vantor (0), and Right walks on to Ferrow
# (10), Pirrel (11) and Bellweth (12), then down the ids from Gessamy (8; there is no 9 yet) and
# back to Vantor.
readonly kRightFrom0=(10 11 12 8 7 6 5 4 3 2 1 0)

start_program
to_title_menu
move_menu Down 0 2 title-versus
step z character-select "${kSelect[@]}"
wait_for_picture select-vantor "${kSelect[@]}" "$(card_of 0)"
# Right walks over every built fighter and back to Vantor, one card a press.
for id in "${kRightFrom0[@]}"; do
    step Right "select-fighter-$id" "$(card_of "$id")"
done
# On past Ferrow, Pirrel and Bellweth to Gessamy, who is offered only with the sibling data set:
# 1P takes it, the computer takes its fighter, and the match starts.
step Right select-ferrow "${kSelect[@]}" "$(card_of 10)"
step Right select-pirrel "${kSelect[@]}" "$(card_of 11)"
step Right select-bellweth "${kSelect[@]}" "$(card_of 12)"
step Right select-gessamy "${kSelect[@]}" "$(card_of 8)"
select_fighters_and_fight 8 8

# The pause menu's "Title" row asks about the replay; No leaves for the title.
leave_fight_by_pause_row 3 ask
wait_for_picture title-after-match "$(chosen 2)"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "the character select offered all twelve built fighters offline, and 1P fought a match as Gessamy"
exit 0
