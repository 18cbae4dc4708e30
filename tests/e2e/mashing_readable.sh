#!/usr/bin/env bash
# End to end: a minute of mashing leaves a readable picture. 1P fights the practice dummy for a
# minute of held directions and tapped buttons, then lets go of the keys and walks back up to the
# dummy. A few seconds later the hits' sparks, fragments and marks have all played out: the picture
# shows the stage, the two fighters and the HUD again. That is measured against the stage as the fight began: the share of
# the play area (between the HUD's top and bottom bands) whose colour is far from every colour of
# that first picture stays small. Practice keeps the weather it was given (none), so the stage
# keeps its colours; in a versus match a weather tints the whole stage. Sparks that never end
# cover a tenth of the picture or more after a minute.
#
#   mashing_readable.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: mashing_readable.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The play area: below the life bars and above the spirit orbs and card gauges.
readonly kPlayArea="640x370+0+70"
# At most this share (per cent) of the play area may show colours the first picture did not have:
# the fighters' new poses, the edges of the stage scrolled and scaled by the camera. A picture
# left covered by sparks is far above it.
readonly kMostNewColours=3
# Seconds of mashing.
readonly kMashSeconds=60

# Keeps the picture of the fight as it began (the round call over, four seconds of battle frames in
# however slowly a loaded machine plays them) as "$1-start.png".
keep_start() {
    wait_battle_seconds 4
    shot
    cp "$work/shot.png" "$work/$1-start.png"
}
# A minute of mashing: a direction held for a moment while a button is tapped, over and over.
mash() {
    local directions=(Left Right Up Down Left Right) buttons=(z x c a s d) direction button
    local end=$((SECONDS + kMashSeconds))
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    while ((SECONDS < end)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended during the mashing:"$'\n'"$(cat "$log")"
        direction=${directions[RANDOM % ${#directions[@]}]}
        button=${buttons[RANDOM % ${#buttons[@]}]}
        xdotool keydown "$direction"
        xdotool key --delay 40 "$button" "$button"
        sleep "0.$((RANDOM % 4 + 1))"
        xdotool keyup "$direction"
    done
}
# The share (per cent) of the play area of "$2" whose colour is further than 8% from every colour
# of the play area of "$1".
new_colour_share() {
    local start="$1" now="$2" changed
    convert "$start" -crop "$kPlayArea" +repage -unique-colors "$work/palette.png"
    convert "$now" -crop "$kPlayArea" +repage "$work/play-area.png"
    convert "$work/play-area.png" +dither -remap "$work/palette.png" "$work/play-area-nearest.png"
    changed=$(compare -metric AE -fuzz 8% "$work/play-area.png" "$work/play-area-nearest.png" null: 2>&1)
    [[ "$changed" =~ ^[0-9]+$ ]] || fail "cannot compare the pictures: $changed"
    echo $((changed * 100 / (640 * 370)))
}
# Holds a direction for a few seconds: 1P walks toward the dummy (or to the wall behind it).
walk() {
    xdotool keydown "$1"
    sleep 3
    xdotool keyup "$1"
}
# Lets go of the keys and waits for the effects to play out, then checks the picture against the
# start. The mashing can leave the fighters at the two ends of the stage, where the camera draws
# back and shows more of the stage than the first picture did: 1P walks right, then left, and so
# on, until the two stand together and the camera is as close as at the start. Checked every few
# seconds for up to a minute and a half of battle frames (a loaded machine plays the effects' last
# frames and the walk slowly); sparks that never end keep the share high however long it waits.
expect_readable() {
    local name="$1" share deadline=$(($(battle_seconds) + 90)) directions=(Right Left) walks=0
    wait_battle_seconds 5
    while :; do
        wait_for_picture "$name-rested" "${kFight[@]}"
        share=$(new_colour_share "$work/$name-start.png" "$work/$name-rested.png")
        echo "$name: $share% of the play area shows colours the fight's first picture did not have"
        ((share <= kMostNewColours)) && return 0
        (($(battle_seconds) < deadline)) ||
            fail "after a minute of mashing $share% of the $name's play area is covered (see $name-rested.png)"
        walk "${directions[walks++ % 2]}"
        sleep 3
    done
}

start_program
to_title_menu
move_menu Down 0 5 title-practice
step z practice-select "${kSelect[@]}"
# The dummy is Tundrel (9), the fighter this measure was set with: 1P takes Vantor and his
# deck, then ten taps of Left walk 2P's cursor from its first choice (Hollen, right of Vantor in the
# row) over the first ten fighters to him.
mapfile -t points < <(first_stand 0)
step z first-fighter "${points[@]}"
step z first-deck "$(first_stand_posed 0)"
for _ in $(seq 1 10); do
    taps Left
done
step z second-fighter "$(second_stand 9)"
step z stage-panel "$kStagePanel"
step z fight "${kFight[@]}"
keep_start practice
mash
expect_readable practice
# The practice menu's last row leaves for the title.
escape_to_battle_menu practice-menu "21 240 $kGold" "618 240 $kGold"
step Up practice-title-row "100 $((64 + 38 * 9)) 66 52 25"
press z
wait_for_picture title-after-practice "$(chosen 5)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "a minute of mashing in practice left the stage and the fighters readable"
exit 0
