#!/usr/bin/env bash
# End to end: practice from the title. The character select starts a practice battle; Esc opens
# the practice menu over it (its panel above the profile plates), where down and right set the dummy's spirit (its value chip lights
# up) and the weather (its icon beside the row changes), the cursor lying under a row's values; up from the first row goes to the last,
# "title", and decide there leaves the battle for the title with "Practice" chosen. Quit ends
# the program with status 0.
#
#   practice_menu.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: practice_menu.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The practice panel's gold frame; the spirit row's chips (0 to 5, "full"), light when chosen.
readonly kPanel=("21 240 $kGold" "618 240 $kGold")
spirit_chip() { echo "$((258 + 48 * $1)) 142 $2"; }
readonly kChosen="240 232 200"
# The highlight bar under a row of the menu (0 "resume" to 9 "title"): under the name of a row
# without values, under the values of a row with them (weather 1: right of its "none" box; spirit
# 2: between its chips 4 and 5).
practice_row() {
    case $1 in
    1) echo "480 106 106 84 40" ;;
    2) echo "492 146 106 84 40" ;;
    *) echo "100 $((64 + 38 * $1)) 66 52 25" ;;
    esac
}
readonly kDimmed="120 116 100"
# The weather icon beside its row: grey for none, blue for a weather.
readonly kNoWeather="360 99 96 96 96"
readonly kFirstWeather="360 99 57 156 224"

start_program
to_title_menu
move_menu Down 0 5 title-practice
step z character-select "${kSelect[@]}"
select_fighters_and_fight
# The round's start, kept in pictures (not waited for): the round and fight calls, then the weather
# forecast's label, which zooms in and comes to rest under the round timer.
for picture in $(seq 0 29); do
    shot && cp "$work/shot.png" "$work/round-start-$picture.png"
    sleep 0.1
done

# Esc until the practice menu shows (no pause is taken during the round call).
escape_to_battle_menu practice-menu-shown "${kPanel[@]}"
wait_for_picture practice-menu "${kPanel[@]}" "$(spirit_chip 5 "$kChosen")" "$(spirit_chip 6 "$kDimmed")" \
    "$kNoWeather" "${kPlates[@]}"
step Down spirit-row "$(practice_row 1)"
step Down spirit-row "$(practice_row 2)"
step Right spirit-full "$(spirit_chip 6 "$kChosen")" "$(spirit_chip 5 "$kDimmed")"
step Up weather-row "$(practice_row 1)"
step Right weather-set "$kFirstWeather"

# Up from the first row wraps to "title".
step Up first-row "$(practice_row 0)"
step Up title-row "$(practice_row 9)"
press z
wait_for_picture title-after-practice "$(chosen 5)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "the practice menu opened over a practice battle, changed the dummy's settings and left for the title"
exit 0
