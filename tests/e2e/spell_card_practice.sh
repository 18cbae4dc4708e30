#!/usr/bin/env bash
# End to end: a spell card played from the hand. In a practice battle 1P walks up to the dummy; F3
# empties both hands and F2 deals five cards into each. With a spell card at the head of the hand
# (a red card in the head slot; S turns the hand until one is there), D declares it and the card
# hurts the dummy: 1P's hit counter shows (the card's name shows above it for a moment, on its bar
# and clear of the bar's gold line, which runs whole under the name).
# A hand without a spell card, or a card that hurts nobody (a system card), is followed by a new
# hand.
#
#   spell_card_practice.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: spell_card_practice.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# 1P's head card slot: red for a spell card, blue for a skill card, the floor when empty.
readonly kHeadSpellCard=("135 440 198 49 82" "145 465 198 49 82")
# The most tries: each deals a new hand and declares its first spell card.
readonly kTries=8

# The pixels of the gold labels of 1P's hit counter ("HITS", "DAMAGE", "RATE", "LIMIT") under the
# life bar: none until a blow of 1P's lands.
readonly kCounterLabels="130x80+0+140"
counter_label_pixels() {
    convert "$work/shot.png" -crop "$kCounterLabels" +repage -fuzz 3% -fill black +opaque "rgb(232,208,112)" \
        -fill white -opaque "rgb(232,208,112)" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
# Turns the hand (S) until a spell card is at its head; false when five turns find none.
spell_card_at_head() {
    local turn
    for turn in 0 1 2 3 4 5; do
        shot && matches "${kHeadSpellCard[@]}" && return 0
        ((turn < 5)) && press s && sleep 0.5
    done
    return 1
}
# 1P's card name banner (its bar from the left edge, the name from 10 in): the band it rises
# through, where its gold line runs whole under the name once nothing of the name lies on it, and
# the row the line lies on once the banner has risen, where it stays a second and more.
readonly kBannerBand="119x360+12+40"
readonly kBannerGold="232 208 112"
readonly kRisenBannerLine=84
banner_line_whole() { colour_row "$kBannerBand" $kBannerGold; }
# True when a screenshot or the row watcher saw the line whole under the name (on the watched row
# from x 12 or nearer the edge, along at least the band's width).
banner_line_shown() {
    ((banner_line_seen)) || awk '$2 <= 12 { found = 1 } END { exit !found }' "$work/banner-line.txt"
}
# The hit counter shows while the blows land and a while after: its labels' top row (the "D" of
# "DAMAGE" from x 4) is watched besides the screenshots, for a run of their gold in 1P's corner.
readonly kCounterLabelRow=173
counter_labels_watched() { awk '$2 < 60 { found = 1 } END { exit !found }' "$work/hit-labels.txt"; }
# True when 1P's hit counter shows within the seconds of battle frames given, however slowly a
# loaded machine plays them (a program that stops playing is given two minutes); keeps that
# picture (when a screenshot caught it). Notes in banner_line_seen whether a picture meanwhile
# showed the banner's line whole.
hit_counter_within() {
    local until=$(($(battle_seconds) + $1)) deadline=$((SECONDS + 120)) labels
    while (($(battle_seconds) < until && SECONDS < deadline)); do
        counter_labels_watched && return 0
        if shot; then
            if banner_line_whole; then
                banner_line_seen=1
                cp "$work/shot.png" "$work/card-name-banner.png"
            fi
            labels=$(counter_label_pixels)
            if [[ "$labels" =~ ^[0-9]+$ ]] && ((labels >= 100)); then
                cp "$work/shot.png" "$work/spell-card-hit.png"
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}
# After the hit: the banner stays a second and more after it has risen, its name on its bar. Its
# line is looked for over ten seconds of battle frames, however slowly a loaded machine draws them;
# a screenshot may miss it there, the row watcher does not.
wait_for_banner_line() {
    local until=$(($(battle_seconds) + 10)) deadline=$((SECONDS + 120))
    until banner_line_shown; do
        (($(battle_seconds) < until && SECONDS < deadline)) ||
            fail "the card name banner's line never showed whole under the name; the watcher: $(cat "$work/banner-line-watch.log")"
        if shot && banner_line_whole; then
            banner_line_seen=1
            cp "$work/shot.png" "$work/card-name-banner.png"
        fi
        sleep 0.05
    done
}

start_program
to_title_menu
move_menu Down 0 5 title-practice
step z character-select "${kSelect[@]}"
select_fighters_and_fight

# Up to the dummy, so that a card's first blow reaches it (once the fight is called: the round call
# takes no keys of the fighters).
wait_for_fight_call
hold_for_battle_seconds Right 2

for try in $(seq 1 $kTries); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended during the practice battle:"$'\n'"$(cat "$log")"
    # (The picture can stand still in practice: keys are given time rather than waited on by frames.)
    press F3 && sleep 0.5 && press F2 && sleep 0.5
    spell_card_at_head || continue
    cp "$work/shot.png" "$work/spell-card-$try-at-head.png"
    banner_line_seen=0
    start_row_watch banner-line $kRisenBannerLine $kBannerGold 119
    start_row_watch hit-labels $kCounterLabelRow $kBannerGold 4
    press d
    if hit_counter_within 8; then
        stop_row_watch hit-labels
        wait_for_banner_line
        stop_row_watch banner-line
        echo "a spell card from 1P's hand was declared and hurt the dummy (try $try)"
        press Escape
        exit 0
    fi
    stop_row_watch banner-line
    stop_row_watch hit-labels
    # Its effects play out before the next card.
    sleep 3
done
fail "no spell card from the hand hurt the dummy in $kTries tries"
