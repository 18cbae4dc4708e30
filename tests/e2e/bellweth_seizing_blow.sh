#!/usr/bin/env bash
# End to end: Bellweth's seizing blow (card 201) played from the hand, its declaration and all. In
# a practice battle 1P takes Bellweth and walks up to the dummy; F3 empties the hands and F2 deals
# five cards, S turns the hand, until the seizing blow is at its head (its id read off the card).
# D declares it: the blow seizes the dummy and throws it (half its life bar goes red), and on that
# blow the light that gathered over the dummy bursts, a ring of light swelling over the screen with
# sparks flying from it. Once the ring and the sparks have faded, nothing of the light is left: the
# screen stays clear of its colour while the battle plays on. A light that missed its cue would
# never burst and would hang over the thrown dummy.
#
#   bellweth_seizing_blow.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: bellweth_seizing_blow.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kBellweth=12
# 1P's head card showing "201": the card's red, and the ids' white blocks (two pixels each, digits
# eight pixels apart from x 134, rows two pixels apart from y 438) where only 2, 0 and 1 in that
# order have them: the 2's right-hand top and left-hand foot, the 0's open middle, the 1's flag.
readonly kWhite="255 255 255" kRed="198 49 82"
readonly kSeizingBlowAtHead=("134 440 $kRed" "138 440 $kWhite" "134 444 $kWhite" "138 444 $kRed"
    "142 442 $kWhite" "144 442 $kRed" "146 442 $kWhite"
    "150 438 $kRed" "152 438 $kWhite" "150 440 $kWhite" "152 440 $kWhite" "154 440 $kRed")
# The most hands dealt: one in four holds the blow (one copy among twenty cards).
readonly kTries=40
# The light's rim, which its ring and sparks are drawn in too: the light alone covers a few hundred
# pixels of the field above the hands, the streaks of the blow a few thousand; the ring swelling
# from the burst many thousands, for a few frames. None of it is left once the light has gone.
readonly kLight="128 192 255"
readonly kField="640x400+0+30"
readonly kRingPixels=8000
readonly kBurstTop=200 kBurstBottom=420 kBurstWidth=120
readonly kLeftOver=40
light_pixels() { colour_pixels "$kField" $kLight; }
# The blow takes half the dummy's life: 2P's life bar shows red along its right half for a while
# (it drains, and the dummy's life comes back), watched on its row besides the screenshots.
readonly kDummyHurt=("500 38 186 40 27" "540 38 186 40 27")
readonly kHurtRed="186 40 27" kHurtWidth=40
# Deals hands (S turning each through its five cards) until the seizing blow is at the head.
deal_seizing_blow() {
    local try turn
    for try in $(seq 1 $kTries); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended during the practice battle:"$'\n'"$(cat "$log")"
        # (The picture can stand still in practice: keys are given time rather than waited on by frames.)
        press F3 && sleep 0.5 && press F2 && sleep 0.5
        for turn in 0 1 2 3 4 5; do
            shot && matches "${kSeizingBlowAtHead[@]}" && return 0
            ((turn < 5)) && press s && sleep 0.5
        done
    done
    fail "no hand of $kTries held the seizing blow"
}

start_program
to_title_menu
move_menu Down 0 5 title-practice
step z character-select "${kSelect[@]}"
id=0
for _ in $(seq 1 21); do
    id=$(right_to_next_card "$id") || exit 1
    ((id == kBellweth)) && break
done
((id == kBellweth)) || fail "Right never showed Bellweth's card"
select_fighters_and_fight $kBellweth 15

# Up to the dummy, within the blow's reach (once the fight is called: the round call takes no keys
# of the fighters).
wait_for_fight_call
hold_for_battle_seconds Right 2
deal_seizing_blow
cp "$work/shot.png" "$work/seizing-blow-at-head.png"

# The declaration, the seizing run and the blow: the last picture before the dummy's life bar shows
# the blow has the light over the held dummy. The burst comes with the blow and its ring lasts a
# few frames, which a loaded machine's pictures can all miss: the program's state digest log notes
# it ("battle frame <n> bellweth light burst"), and that line is what the run needs. The pictures
# taken as fast as the display gives them after the blow, and a watcher reading every tenth row of
# the field a hundred times a second (the swelling ring runs along a row in the light's colour far
# wider than anything else of the light), report what of it they caught. (The wall-clock bounds are
# only a safety net: each step waits for what the screen shows.)
start_rows_watch burst $kBurstTop $kBurstBottom 10 $kLight $kBurstWidth
start_row_watch dummy-hurt 38 $kHurtRed $kHurtWidth
declared=$(log_mark)
press d
deadline=$((SECONDS + 60))
until [[ -s "$work/dummy-hurt.txt" ]] || { shot && matches "${kDummyHurt[@]}"; }; do
    ((SECONDS < deadline)) || fail "the seizing blow never landed; the watcher: $(cat "$work/dummy-hurt-watch.log")"
    kill -0 "$pid" 2>/dev/null || fail "the program ended during the card:"$'\n'"$(cat "$log")"
    cp "$work/shot.png" "$work/light-before-burst.png"
done
ask_reader grab "$wid" "$work/burst-100.png"
for i in $(seq 101 139); do
    ask_reader grab "$wid" "$work/burst-$i.png"
done
# The picture that shows most of the light's colour is kept.
ring=-1
for picture in "$work"/burst-*.png; do
    count=$(colour_pixels "$kField" $kLight "$picture")
    [[ "$count" =~ ^[0-9]+$ ]] && ((count > ring)) && ring=$count && cp "$picture" "$work/light-burst.png"
done
cp "$work/burst-100.png" "$work/blow-landed.png"
rm -f "$work"/burst-*.png
stop_row_watch burst
stop_row_watch dummy-hurt
watched=$(wc -l <"$work/burst.txt")
# The blow's frame, where the light bursts, comes before its hurt shows: a battle second on, the
# line is there or the light never burst.
until=$(($(battle_seconds) + 1)) deadline=$((SECONDS + 120))
until burst=$(log_since "$declared" | grep -E '^battle frame [0-9]+ bellweth light burst$'); do
    (($(battle_seconds) <= until)) || fail "the light never burst on the blow: the program's log notes no burst since the declaration"
    ((SECONDS < deadline)) || fail "the battle stood still"
    sleep 0.1
done
(($(grep -c . <<<"$burst") == 1)) || fail "the light burst more than once: $burst"
echo "the light burst (${burst% bellweth light burst}); pictures after the blow caught $ring pixels of its colour," \
    "the watcher $watched readings of rows it ran $kBurstWidth wide along (at least $kRingPixels, or one, when the machine keeps up)"

# The ring and the sparks fade within two seconds of battle frames (drawn fainter, they no longer
# show the light's own colour); then none of it comes back while the battle plays on for three
# seconds more (and three pictures at least): a light left hanging over the dummy would show it
# whole.
# Each picture is judged by the battle second it was taken in, however long a loaded machine takes
# to read it: the light must be gone in a picture taken by then.
until=$(($(battle_seconds) + 2)) deadline=$((SECONDS + 120))
while :; do
    ((SECONDS < deadline)) || fail "the battle stood still"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after the card:"$'\n'"$(cat "$log")"
    taken=$(battle_seconds)
    shot && left=$(light_pixels) && [[ "$left" =~ ^[0-9]+$ ]] || continue
    ((left <= kLeftOver)) && break
    ((taken <= until)) || fail "the light did not fade: $left pixels of its colour left"
done
cp "$work/shot.png" "$work/light-faded.png"
until=$(($(battle_seconds) + 3)) deadline=$((SECONDS + 120))
looks=0
while (($(battle_seconds) < until || looks < 3)); do
    ((SECONDS < deadline)) || fail "the battle stood still"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after the card:"$'\n'"$(cat "$log")"
    shot || continue
    left=$(light_pixels)
    [[ "$left" =~ ^[0-9]+$ ]] || continue
    ((++looks))
    if ((left > kLeftOver)); then
        cp "$work/shot.png" "$work/light-hanging.png"
        fail "$left pixels of the light's colour after it had faded (look $looks)"
    fi
done
cp "$work/shot.png" "$work/light-stays-gone.png"
press Escape
echo "Bellweth's seizing blow from the hand threw the dummy, its light burst on the blow and left nothing behind"
exit 0
