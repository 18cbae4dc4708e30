#!/usr/bin/env bash
# End to end: the whole built roster offline. With the data set the build writes (the sibling
# program's set included), the title's "Versus computer" opens the character select, where Right
# walks 1P's card over every built fighter and back to the first. 1P takes Tundrel, a fighter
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

# The roster row from the right: the cursor starts on Vantor (0), and Right walks on over the
# built fighters of the ids above 9 in the row's order (15 to 19, then 10 to 14), then wraps to
# Tundrel (9) and walks down the ids back to Vantor. Which of the later fighters are built the
# script learns from their cards.
readonly kLastOfTheFirstTen=9
readonly kLaterRow=(15 16 17 18 19 10 11 12 13 14)
# The place of a fighter in the row after Vantor (Vantor himself: -1).
place_in_row() {
    local i
    for i in "${!kLaterRow[@]}"; do
        ((kLaterRow[i] == $1)) && { echo "$i"; return; }
    done
    echo -1
}

# The whole row fits the screen: the roster picture of every offered fighter (in its colour, the
# card's) lies wholly on the screen, and 1P's cursor frames it (red; blue where 2P's cursor stands
# on the same picture: Hollen, 2P's first choice).
readonly kRed="224 64 64" kBlue="64 128 240"
# The left edge of the roster picture of fighter $1 in the last screenshot, or nothing: on the row
# between the cursors' labels in its top band and its name, a run of its colour behind its 2-pixel
# white frame, or behind a cursor's 3-pixel frame drawn over it.
tile_left_edge() {
    local colour
    read -r _ _ colour <<<"$(card_of "$1")"
    convert "$work/shot.png" -crop 640x1+0+411 -depth 8 txt:- | "$python" -c '
import re, sys
want = [int(c) for c in sys.argv[1].split()]
row = {}
for line in sys.stdin:
    m = re.match(r"(\d+),\d+: \((\d+),(\d+),(\d+)", line)
    if m:
        row[int(m.group(1))] = [int(m.group(i)) for i in (2, 3, 4)]
near = lambda x, c: x in row and all(abs(row[x][i] - c[i]) <= 12 for i in range(3))
white, frames = [255, 255, 255], ([224, 64, 64], [64, 128, 240])
for x in sorted(row):
    if near(x, want) and all(near(x + d, want) for d in range(8)):
        # Behind its own 2-pixel frame, or a cursor frame (3 pixels) drawn over it, perhaps blended.
        print(x - 3 if any(near(x - 1, f) for f in frames) else x - 2)
        break
' "$colour"
}
# The cursor glides to its picture over some frames (and is blended between pixels on the way):
# the check waits for the picture in place with the frame still on it (up to a minute, which only a
# fault waits out, however few frames a second a loaded machine draws).
tile_and_cursor_shown() {
    local id="$1" x="" frame="$kRed" deadline=$((SECONDS + 60))
    ((id == 15)) && frame="$kBlue"
    while ((SECONDS < deadline)); do
        if shot && x=$(tile_left_edge "$id") && [[ -n "$x" ]] && ((x >= 0 && x + 32 <= 640)) &&
            matches "$((x + 1)) 424 $frame" "$((x + 30)) 424 $frame"; then
            cp "$work/shot.png" "$work/select-row-$id.png"
            return 0
        fi
        sleep 0.1
    done
    cp "$work/shot.png" "$work/select-row-$id-timeout.png"
    fail "the roster picture of fighter $id is not wholly on the screen with 1P's cursor on it (left edge: ${x:-none})"
}

start_program
to_title_menu
move_menu Down 0 2 title-versus
step z character-select "${kSelect[@]}"
wait_for_picture select-vantor "${kSelect[@]}" "$(card_of 0)"
# Right walks over every built fighter and back to Vantor, one card a press.
current=0
seen=(0)
while :; do
    next=$(right_to_next_card "$current") || exit 1
    if ((current == 0 || current > kLastOfTheFirstTen)) && (($(place_in_row "$next") > $(place_in_row "$current"))); then
        :  # on over the later fighters, in the row's order
    elif ((next == kLastOfTheFirstTen && (current == 0 || current > kLastOfTheFirstTen))); then
        :  # the row wraps to Tundrel
    elif ((current <= kLastOfTheFirstTen && next == current - 1)); then
        :  # down the first ten
    else
        fail "Right from fighter $current went to fighter $next (seen so far: ${seen[*]})"
    fi
    seen+=("$next")
    current=$next
    tile_and_cursor_shown "$current"
    ((current == 0)) && break
    ((${#seen[@]} <= 22)) || fail "Right never came back to Vantor: ${seen[*]}"
done
((${#seen[@]} >= 11)) || fail "the row offered fewer than the ten first fighters: ${seen[*]}"
echo "the row from Vantor: ${seen[*]}"
# On past the later fighters to Tundrel, who is offered only with the sibling data set: 1P takes
# him, the computer takes its fighter (Hollen, under its cursor), and the match starts.
while ((current != kLastOfTheFirstTen)); do
    current=$(right_to_next_card "$current") || exit 1
done
select_fighters_and_fight 9 15

# The pause menu's "Title" row asks about the replay; No leaves for the title.
leave_fight_by_pause_row 3 ask
wait_for_picture title-after-match "$(chosen 2)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "the character select offered all $((${#seen[@]} - 1)) built fighters offline, and 1P fought a match as Tundrel"
exit 0
