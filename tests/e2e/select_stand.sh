#!/usr/bin/env bash
# End to end: the stands of the character select come and go whole. Against the computer (1P's
# cursor on Vantor, its label clear of the number on his roster picture), decide
# on 1P's fighter brings 1P's stand onto the roster row with its deck icon beside its shoulder, and
# the fighter's name under the figure is not covered by the icon; Down and Up on the colour show the
# stand in the palette chosen. Cancel sends the stand, its circle
# and its icon below the screen: nothing of the figure stays over the roster row or the guide bar.
# Decide on the fighter and its deck, then on 2P's fighter brings 2P's stand in the upper half;
# cancel sends it above the screen. Esc leaves for the title and Quit ends the program.
#
#   select_stand.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: select_stand.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kVantor=0 kHollen=15
# The "0" at the foot of Vantor's roster picture (the tenth of eighteen, from 320), under 1P's
# cursor: its lower rows white, the cursor's "1P" label not over them.
readonly kVantorNumber=("334 442 255 255 255" "336 442 255 255 255" "333 441 255 255 255" "337 441 255 255 255")
# 1P's deck icon (deck 1's blue inside its white frame) right of the stand's shoulder.
readonly kDeckBlue="48 80 128"
readonly kFirstDeckIcon="326 328 $kDeckBlue"
# colour_count <"r g b"> <width>x<height>+<x>+<y>: the pixels of the last screenshot's region
# within 12 of the colour.
colour_count() {
    convert "$work/shot.png" -crop "$2" -depth 8 txt:- | "$python" -c '
import re, sys
want = [int(c) for c in sys.argv[1].split()]
count = 0
for line in sys.stdin:
    m = re.match(r"\d+,\d+: \((\d+),(\d+),(\d+)", line)
    if m and all(abs(int(m.group(i + 1)) - want[i]) <= 12 for i in range(3)):
        count += 1
print(count)
' "$1"
}
# wait_for_region_clear <name> <"r g b"> <region>: until no pixel of the region shows the colour.
wait_for_region_clear() {
    local name="$1" colour="$2" region="$3" deadline=$((SECONDS + 60)) count
    while ((SECONDS < deadline)); do
        if shot; then
            count=$(colour_count "$colour" "$region")
            if ((count == 0)); then
                cp "$work/shot.png" "$work/$name.png"
                return 0
            fi
        fi
        sleep 0.1
    done
    cp "$work/shot.png" "$work/$name-timeout.png"
    fail "the $name: $count pixels of the stand's colour stay in $region"
}

start_program
to_title_menu
move_menu Down 0 2 title-versus
step z character-select "${kSelect[@]}"
wait_for_picture select-vantor "${kSelect[@]}" "$(card_of "$kVantor")" "${kVantorNumber[@]}"

# 1P's stand on the roster row, its deck icon beside it; the name under the figure (its white
# letters, 392 to 399 down) shows whole: no pixel of the icon's blue in that row.
mapfile -t stand < <(first_stand "$kVantor")
step z first-stand "${stand[@]}" "$kFirstDeckIcon"
# Judged once the name has come under the stand (up to a minute, which only a fault waits out),
# however many frames a loaded machine took to bring it.
deadline=$((SECONDS + 60))
until shot && (($(colour_count "$(stand_colour "$kVantor")" 80x9+232+391) >= 20)); do
    ((SECONDS < deadline)) || fail "no name under 1P's stand"
    sleep 0.1
done
cp "$work/shot.png" "$work/first-stand-settled.png"
(($(colour_count "$kDeckBlue" 80x9+232+391) == 0)) || fail "the deck icon covers the name under 1P's stand"

# Down on the colour: 1P's stand shows the next palette, the first sheet colour of the ramps (2)
# after it, and Up brings the fighter's own colours back.
mapfile -t palette1 < <(first_stand "$kVantor" 1)
step Down first-stand-palette-1 "${palette1[@]}"
mapfile -t palette2 < <(first_stand "$kVantor" 2)
step Down first-stand-palette-2 "${palette2[@]}"
step Up first-stand-palette-1-again "${palette1[@]}"
step Up first-stand-palette-0 "${stand[@]}"

# Cancel: the stand goes below the screen, all of it (before, its top half stayed over the row).
press x
wait_for_region_clear first-stand-gone "$(stand_colour "$kVantor")" 640x232+0+248
wait_for_region_clear first-deck-icon-gone "$kDeckBlue" 48x152+314+248

# 1P takes Vantor and his deck; decide on 2P's fighter brings 2P's stand in the upper half, and
# cancel sends it above the screen.
step z first-stand-again "${stand[@]}"
step z first-deck "$(first_stand_posed "$kVantor")"
step z second-stand "$(second_stand "$kHollen")"
press x
wait_for_region_clear second-stand-gone "$(stand_colour "$kHollen")" 640x220+0+0
# 1P's stand keeps its chosen pose meanwhile.
wait_for_picture first-stand-stays "$(first_stand_posed "$kVantor")"

step Escape title-again "$(chosen 2)"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"
echo "the stands of both players came whole and went whole"
exit 0
