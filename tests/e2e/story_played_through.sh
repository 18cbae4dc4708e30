#!/usr/bin/env bash
# End to end: a story played through to its ending by keys held as a player holds them. On the
# one-player select Up walks from Vantor's row to Hollen's, whose short story has one stage of two
# cards against her reflection; decide twice starts it and decide runs its dialogue on until the
# fight begins. Then the player goes at the opponent as one who cannot see it would: it holds Right
# a while and Left a moment, over and over, tapping A, A, B, C as it goes (real key holds through
# the X server). Nothing else touches the fight: the cards fall to these blows.
# The state digest log (SKYVAULT_STATE_DIGEST_LOG) notes the frame the stage's match ends in;
# there the opponent's life bar is empty and the player's is not, and decide runs the win scene,
# the ending and the staff roll on to the cards won, and from there (the replay not saved) to the
# title, where Quit ends the program with status 0. In the scenes decide is pressed only on the
# pages that the log shows waiting for a key, never on a menu: the cards won and the replay question
# are each waited for before their one decide.
#
#   story_played_through.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_played_through.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# Hollen's character id, as the digest log names the fighters of a match.
readonly kHollen=15
# The life bars at the match's end, by their inner ends (each drains from its outer end toward
# the middle): 1P's still gold, the opponent's not (empty, or red where the last blows' damage
# still shows).
readonly kPlayerLife="300 35"
readonly kOpponentLife="340 35"

# The stage's match has ended: the digest log's line for it.
match_ended() { grep -q '^end frame ' "$digests" 2>/dev/null; }

# One go at the opponent: a direction held for `hold` tenths of a second while A, A, B and C are
# tapped a few frames apart; it stops early once the match has ended.
go_at() {
    local direction="$1" hold="$2" i
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    xdotool keydown "$direction"
    for ((i = 0; i < hold; i += 4)); do
        xdotool key --delay 100 z z x c
        match_ended && break
    done
    xdotool keyup "$direction"
}

digests="$work/digests.log"
export SKYVAULT_STATE_DIGEST_LOG="$digests"
start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
# A decide of the title's that a loaded machine took late can have opened the level panel already:
# cancel closes it.
wait_for_frames
if shot && matches "$kOptionPanel"; then
    press x
    wait_until_gone options-early "$kOptionPanel"
fi
step Up select-hollen "$kChosenRow" "$kModeTitle"
step z options "$kOptionPanel"
mark=$(log_mark)
press z
decide_through_scene fight "$mark"
grep -q "^match mode 0 .* fighters $kHollen $kHollen " "$digests" ||
    fail "not Hollen's story:"$'\n'"$(cat "$digests")"

# The fight, played until the stage's match ends (its cards knocked out), however slowly the
# machine runs it; a picture kept every five seconds.
deadline=$((SECONDS + 900))
next_picture=$SECONDS
kept=0
ended=$(log_mark)
until match_ended; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended in the fight:"$'\n'"$(cat "$log")"
    ((SECONDS < deadline)) || fail "the story's cards did not fall to fifteen minutes of play"
    if ((SECONDS >= next_picture)) && shot; then
        cp "$work/shot.png" "$work/fight-$(printf '%03d' $((kept++))).png"
        next_picture=$((SECONDS + 5))
    fi
    go_at Right 30
    match_ended || go_at Left 10
done
# The life bars as the match's end shows them, read once the screen reader answers (a loaded
# machine's reader can miss a request now and then).
bars=()
for _ in $(seq 1 100); do
    shot && mapfile -t bars < <(pixels "$kPlayerLife" "$kOpponentLife") && ((${#bars[@]} == 2)) && break
    sleep 0.2
done
((${#bars[@]} == 2)) || fail "the life bars could not be read at the match's end"
cp "$work/shot.png" "$work/match-end.png"
# The bar's gold (224 194 60), also as the match end's flash and fades dim it: neither the empty
# bar's dark blue nor the red of damage.
gold() {
    local have=($1)
    ((have[0] >= 140 && have[1] >= 120 && have[2] <= 110 && have[0] - have[2] >= 80))
}
gold "${bars[0]}" && ! gold "${bars[1]}" ||
    fail "the match did not end with the opponent beaten: life bars ${bars[*]}"
grep -c '^match ' "$digests" | grep -qx 1 || fail "the stage was played more than once:"$'\n'"$(cat "$digests")"

# The win scene, its result screen and the ending, decide pressed on each of their pages that the
# program's log shows waiting for a key, until the ending's script has ended (after the staff roll,
# on whose beat its last page goes on: no key is pressed on it). Then the cards won, which stay until
# decide, where decide asks about the replay (No chosen); decide on No leads to the title menu,
# which takes keys a few frames after it has slid in.
run_scene_on ending "$ended" '^scene [0-9]+ end$' '^scene 0 script .*/ed\.txt$'
wait_for_picture cards-won "${kResultPanel[@]}"
press z
wait_for_picture replay-question "${kDialog[@]}" "$kNoChosen"
press z
wait_for_picture title-after "$(chosen 0)" "$kTitleSky"
wait_for_frames
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Hollen's story was played through to its ending: its cards fell to held keys and taps, and the ending led to the title"
exit 0
