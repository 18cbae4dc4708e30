#!/usr/bin/env bash
# End to end: the title menu answers the keyboard as a player uses it. After the opening is
# skipped with Z (decide) the twelve items slide in with the first one highlighted; the arrow
# keys move the highlight (wrapping from the first item to the last); decide on Options opens its
# menu over the closed curtain, which X (cancel) closes;
# "Versus computer" begins the mode and opens the character select, which Esc leaves for the
# title with that item highlighted; Esc moves the highlight to "Quit" and decide there ends the
# program with status 0. Screenshots of each step are checked by their colours.
#
#   title_menu.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: title_menu.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The title's sky and hill around the menu.
readonly kBackdrop=("4 4 16 32 80" "200 460 47 106 48")
# Waits for the menu with the row highlighted, and checks that the row before it is not.
expect_chosen() {
    local row="$1" name="$2" other
    wait_for_picture "$name" "$(chosen "$row")" "${kBackdrop[@]}"
    other=$(((row + 11) % 12))
    matches "$(chosen "$other")" && fail "row $other is still highlighted with row $row ($name)"
    return 0
}

start_program
# Decide skips the opening and, once the title waits for a key, shows the menu.
to_title_menu
expect_chosen 0 menu-story
press Down
expect_chosen 1 menu-arcade
press Up
expect_chosen 0 menu-story-again
press Up
expect_chosen 11 menu-wrapped-to-quit
press Up
expect_chosen 10 menu-options

# Options opens its panel (gold frame) over the closed curtain; cancel closes it.
press z
wait_for_picture options "21 240 $kGold" "618 240 $kGold"
# The curtain closes over a few frames, and a loaded machine's screenshot can catch the panel before
# it has: the hill must go from behind the panel, not at once.
wait_until_gone options-curtain "${kBackdrop[1]}"
press x
expect_chosen 10 menu-after-options

# Versus computer begins its mode at the character select (the portraits' gold frames); Esc
# there comes back to the title with its item chosen.
for row in 11 0 1 2; do
    press Down
    expect_chosen $row menu-versus-$row
done
press z
wait_for_picture character-select "15 100 $kGold" "447 100 $kGold"
press Escape
expect_chosen 2 menu-back-from-versus

# Esc only moves the highlight to Quit; decide there ends the program.
press Escape
expect_chosen 11 menu-quit
kill -0 "$pid" 2>/dev/null || fail "Esc ended the program"
press z
expect_clean_exit "decide on Quit"

echo "the title menu moved, wrapped, opened and closed a menu, began a mode and quit on real key presses"
exit 0
