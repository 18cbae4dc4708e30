#!/usr/bin/env bash
# End to end: the options menu from the title changes the settings as a player does and they
# survive a restart. Left on the music row turns the music down a step (its bar shortens), right
# on the screen row (the panel one colour under its chips, the doors' knobs gone from behind it)
# switches to full screen (the window fills the display), cancel leaves with
# the settings saved; the panel ends above the profile plates. Started again, the program comes up in full screen with the music bar as
# left; the screen row goes back to a window and the music back up, and the program quits from
# the title. Screenshots of each step are checked by their colours.
#
#   options_menu.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: options_menu.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The options panel's gold frame, and the value chips: light when chosen, dimmed grey otherwise
# (points left of each chip's text). Rows: 0 difficulty, 1 music, 3 screen.
readonly kPanel="22 240 $kGold"
readonly kChosen="240 232 200"
readonly kDimmed="120 116 100"
chip() { echo "$((266 + 64 * $2)) $((106 + 40 * $1)) ${3}"; }
# The music bar's last step (volumes 95 to 100) over its black trough.
readonly kMusicFull="516 146 64 176 120"
readonly kMusicDown="516 146 0 0 0"
# The highlight bar under a row's name.
row_chosen() { echo "220 $((104 + 40 * $1)) 66 52 25"; }
# Under the screen row's chips, right of the row names: the panel over the doors, one colour (no
# door knob shows through it).
readonly kUnderScreenChips=("290 240" "255 240" "300 236")

# Waits (up to 60 s) until the window has the size.
wait_for_size() {
    local size="$1" deadline=$((SECONDS + 60)) geometry=""
    while ((SECONDS < deadline)); do
        geometry="$(xdotool getwindowgeometry "$wid" 2>/dev/null | sed -n 's/.*Geometry: //p')"
        [[ "$geometry" == "$size" ]] && return 0
        sleep 0.1
    done
    fail "the window stayed $geometry, not $size"
}
open_options() {
    move_menu Up 0 10 "menu-options-$1"
    step z "options-$1" "$kPanel" "$(chip 0 1 "$kChosen")" "$(chip 0 0 "$kDimmed")" "$(row_chosen 0)"
}
quit_from_title() {
    wait_for_picture "title-after-options-$1" "$(chosen 10)" "$kTitleSky"
    step Escape "title-quit-$1" "$(chosen 11)"
    press z
    expect_clean_exit "decide on Quit ($1)"
}

start_program
to_title_menu
open_options first
# (The plates' one-pixel edges are looked at in the window, not scaled to full screen.)
wait_for_picture options-above-plates "${kPlates[@]}"
wait_for_picture music-full "$kMusicFull"
step Down music-row "$(row_chosen 1)"
step Left music-down "$kMusicDown"
step Down sound-row "$(row_chosen 2)"
step Down screen-row "$(row_chosen 3)"
wait_for_picture screen-window "$(chip 3 0 "$kChosen")" "$(chip 3 1 "$kDimmed")"
alike "${kUnderScreenChips[@]}" || fail "the options panel shows something through it under the screen row: $(colours_of "${kUnderScreenChips[@]}")"
press Right
wait_for_size 1024x768
picture_scale="8 5"
wait_for_picture screen-full "$(chip 3 1 "$kChosen")" "$(chip 3 0 "$kDimmed")" "$kMusicDown"
press x
quit_from_title first

# Started again: full screen at once, the music as it was left.
picture_scale="1 1"
start_program
wait_for_size 1024x768
picture_scale="8 5"
to_title_menu
open_options again
wait_for_picture kept "$kMusicDown" "$(chip 3 1 "$kChosen")"
step Down music-row-again "$(row_chosen 1)"
step Down sound-row-again "$(row_chosen 2)"
step Down screen-row-again "$(row_chosen 3)"
press Left
wait_for_size 640x480
picture_scale="1 1"
wait_for_picture windowed-again "$(chip 3 0 "$kChosen")" "$(chip 3 1 "$kDimmed")"
step Up sound-row-windowed "$(row_chosen 2)"
step Up music-row-windowed "$(row_chosen 1)"
step Right music-up "$kMusicFull"
press x
quit_from_title again

echo "the options menu turned the music down and the screen to full, and both survived a restart"
exit 0
