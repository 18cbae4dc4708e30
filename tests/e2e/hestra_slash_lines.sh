#!/usr/bin/env bash
# End to end: Hestra's slashing dash (card 206) played from the hand, and the slash lines it draws
# cut by their clip mask. In a practice battle 1P takes Hestra and walks up to the dummy; F3
# empties the hands and F2 deals five cards, S turns the hand, until the slashing dash is at its
# head (its id read off the card). D declares it: she dashes at the dummy, drawing slash lines
# about her feet, each in two colours, its trailing half green and its leading half magenta. Each
# line's mask lies on the line, ten times its size and facing her way, and hides everything behind
# the line's middle: the leading halves show, the trailing halves never do. A mask left at the
# stage's corner, unscaled and facing right, hides nothing of the lines: their trailing halves show.
#
#   hestra_slash_lines.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: hestra_slash_lines.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kHestra=5
# 1P's head card showing "206": the card's red, and the ids' white blocks (two pixels each, digits
# eight pixels apart from x 134, rows two pixels apart from y 438) where only 2, 0 and 6 in that
# order have them: the 2's right-hand top and left-hand foot, the 0's open middle, the 6's open
# right-hand top and closed left-hand foot.
readonly kWhite="255 255 255" kRed="198 49 82"
readonly kSlashingDashAtHead=("134 440 $kRed" "138 440 $kWhite" "134 444 $kWhite" "138 444 $kRed"
    "142 442 $kWhite" "144 442 $kRed" "146 442 $kWhite"
    "150 440 $kWhite" "154 440 $kRed" "150 444 $kWhite" "152 444 $kRed")
# The most hands dealt: one in four holds the dash (one copy among twenty cards).
readonly kTries=40
# The lines' two colours, seen nowhere else in the battle. The lines lie about her feet, drawn
# over the floor from a band above it to one below: its rows are watched (every fourth, a hundred
# times a second) besides the screenshots, for runs of either colour along a row. A leading half
# runs ten pixels and more along a row for most of its few frames; a trailing half left whole runs
# as far. What the mask leaves of a trailing half is a sliver a pixel or two wide along its edge,
# which can add up to a few dozen pixels but never runs six along a row.
readonly kLeading="240 32 240" kTrailing="64 240 64"
readonly kField="640x400+0+30"
readonly kBandTop=280 kBandBottom=436
readonly kLeadingRun=10 kTrailingRun=6
readonly kLinePixels=40
leading_pixels() { colour_pixels "$kField" $kLeading "$1"; }
# The pixels of the field in the trailing colour that lie in a run of it kTrailingRun pixels long
# along their row, counted from each run's kTrailingRun-th pixel on.
trailing_runs() {
    convert "$1" -crop "$kField" +repage -fuzz 3% -fill black +opaque "rgb(${kTrailing// /,})" \
        -fill white -opaque "rgb(${kTrailing// /,})" -morphology Erode "Rectangle:${kTrailingRun}x1" \
        -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
# Deals hands (S turning each through its five cards) until the slashing dash is at the head.
deal_slashing_dash() {
    local try turn
    for try in $(seq 1 $kTries); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended during the practice battle:"$'\n'"$(cat "$log")"
        # (The picture can stand still in practice: keys are given time rather than waited on by frames.)
        press F3 && sleep 0.5 && press F2 && sleep 0.5
        for turn in 0 1 2 3 4 5; do
            shot && matches "${kSlashingDashAtHead[@]}" && return 0
            ((turn < 5)) && press s && sleep 0.5
        done
    done
    fail "no hand of $kTries held the slashing dash"
}

start_program
to_title_menu
move_menu Down 0 5 title-practice
step z character-select "${kSelect[@]}"
id=0
for _ in $(seq 1 21); do
    id=$(right_to_next_card "$id") || exit 1
    ((id == kHestra)) && break
done
((id == kHestra)) || fail "Right never showed Hestra's card"
select_fighters_and_fight $kHestra 15

# Up to the dummy, so that the dash runs at it (once the fight is called: the round call takes no
# keys of the fighters).
wait_for_fight_call
hold_for_battle_seconds Right 2
deal_slashing_dash
cp "$work/shot.png" "$work/slashing-dash-at-head.png"
before_leading=$(leading_pixels "$work/shot.png") before_trailing=$(trailing_runs "$work/shot.png")
((before_leading == 0 && before_trailing == 0)) ||
    fail "the lines' colours show before the card: $before_leading and $before_trailing pixels"

# The declaration and the dash: its lines come on its frames 7 to 10 and each fades within half a
# second of frames. Pictures are taken as fast as the display gives them over three seconds of
# battle frames from the declaration (the dash and its lines are long over by then, however
# slowly a loaded machine plays them) and counted afterwards; the watchers report what of the
# lines they saw along the band's rows meanwhile.
start_rows_watch leading $kBandTop $kBandBottom 4 $kLeading $kLeadingRun
start_rows_watch trailing $kBandTop $kBandBottom 4 $kTrailing $kTrailingRun
until=$(($(battle_seconds) + 3)) deadline=$((SECONDS + 120))
press d
pictures=0
while (($(battle_seconds) <= until)); do
    ((SECONDS < deadline)) || fail "the battle stood still"
    kill -0 "$pid" 2>/dev/null || fail "the program ended during the card:"$'\n'"$(cat "$log")"
    ask_reader grab "$wid" "$work/dash-$((100 + pictures)).png" && ((++pictures))
    ((pictures < 200)) || break
done
stop_row_watch leading
stop_row_watch trailing
# The picture that shows most of the leading colour is kept, and the one that shows most runs of
# the trailing colour when any does.
most_leading=-1 most_trailing=0
for picture in "$work"/dash-*.png; do
    count=$(leading_pixels "$picture")
    [[ "$count" =~ ^[0-9]+$ ]] && ((count > most_leading)) && most_leading=$count && cp "$picture" "$work/slash-lines.png"
    count=$(trailing_runs "$picture")
    [[ "$count" =~ ^[0-9]+$ ]] && ((count > most_trailing)) && most_trailing=$count &&
        cp "$picture" "$work/trailing-halves.png"
done
rm -f "$work"/dash-*.png
leading_seen=$(wc -l <"$work/leading.txt") trailing_seen=$(wc -l <"$work/trailing.txt")
echo "$pictures pictures after the declaration: at most $most_leading pixels of the leading colour and" \
    "$most_trailing of the trailing in runs of $kTrailingRun; the watchers' readings of runs along the rows:" \
    "$leading_seen leading ($kLeadingRun pixels and more), $trailing_seen trailing ($kTrailingRun and more)"
((most_leading >= kLinePixels || leading_seen > 0)) ||
    fail "no slash line was seen: the dash drew none, or their masks hid them whole"
((most_trailing == 0 && trailing_seen == 0)) ||
    fail "the lines' trailing halves showed: their masks did not cut them behind their middles" \
        "($most_trailing pixels in runs in a picture, $trailing_seen readings of the watcher; first: $(head -n 3 "$work/trailing.txt" | tr '\n' ';'))"
press Escape
echo "Hestra's slashing dash from the hand drew its slash lines, each cut behind its middle by its mask"
exit 0
