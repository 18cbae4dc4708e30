#!/usr/bin/env bash
# End to end: the key configuration from the versus select screen's menu. Its entries stand on a
# stair of plates, the highlight on the first, the panel one colour over the doors behind it; eleven keys pressed one after another move the
# highlight down the stair, and after the last it stands on the button-option step with the option
# labels on it (where there is text, not empty panel). Esc leaves without saving, back at the
# select-screen menu, cancel closes it, and Quit ends the program with status 0.
#
#   key_config.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: key_config.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The select-screen menu's heading in its gold frame.
readonly kSelectMenu="49 84 $kGold"
# The highlight bar lit or not on the first entry's plate and on the option step; the chosen
# option label (white) at the start of the option step.
readonly kFirstLit="300 104 145 117 57"
readonly kFirstDark="300 104 74 56 31"
readonly kOptionLit="300 322 152 128 63"
readonly kOptionDark="300 322 64 53 27"
readonly kOptionLabel="260 323 255 255 255"
# Button 4's plate in the middle of the panel, between its name and its key: one colour over the
# doors (no door knob shows through the panel).
readonly kMiddlePlate=("290 240" "270 240" "300 244")

start_program
to_title_menu
move_menu Down 0 3 title-versus-player
step z character-select "${kSelect[@]}"
step c select-menu "$kSelectMenu"
# Rows: 1P profile, 2P profile, 1P decks, 2P decks, 1P key config. Each Down is read before the
# next is pressed (the screen has drawn new pictures since), however slowly a loaded machine draws.
taps Down Down Down Down
step z key-config "$kFirstLit" "$kOptionDark" "$kOptionLabel"
alike "${kMiddlePlate[@]}" || fail "the key configuration's panel shows something through it: $(colours_of "${kMiddlePlate[@]}")"
# Up, down, left, right and buttons 1 to 7, each a key of its own, each pressed once the program
# has drawn new pictures since the last (two keys that fell between the same two frames of a loaded
# machine would be read as one).
taps Up Down Left Right z x c a s d
wait_for_picture key-config-last-entry "$kFirstDark" "$kOptionDark"
step q key-config-option "$kFirstDark" "$kOptionLit" "$kOptionLabel"
# Esc leaves for the select-screen menu it was opened from; cancel closes that.
press Escape
wait_until_gone key-config-option "$kOptionLit"
wait_for_picture select-menu-again "$kSelectMenu"
press x
wait_until_gone select-menu-again "$kSelectMenu"
wait_for_picture select-after-key-config "${kSelect[@]}"
step Escape title-after-select "$(chosen 3)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "the key configuration took eleven keys down its stair, its highlight ended on the option, and Esc left it"
exit 0
