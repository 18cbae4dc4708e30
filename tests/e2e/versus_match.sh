#!/usr/bin/env bash
# End to end: a versus match against the computer played from the title with the keyboard, as a
# player does it, on a wide display. The title's "Versus computer" opens the character select;
# 1P takes Vantor (fighter and deck), the same keys choose 2P's fighter, the stage panel slides
# in and decide starts the match. During the fight Esc opens the pause menu and Esc resumes. The
# computer wins, its winner's quote waits in the message window for decide, the end menu shows
# the result (its panel above the profile plates), decide and cancel (the replay question) lead back to the character select. Alt+Enter there shows the whole 640 x 480 picture scaled to the
# display's height between black bars, and Alt+Enter again restores the window. Esc leaves for
# the title, and Quit ends the program with status 0. Each screen is checked by its colours, and
# the select screen and the fight must change from screenshot to screenshot.
#
#   versus_match.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: versus_match.sh <program folder>}" && pwd)"
    export SKYVAULT_E2E_SCREEN=1280x720
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The character select: 1P's card in Vantor's colour.
readonly kVantorCard="30 76 60 60 80"
# The win quote: the middle of the winner's face on 2P's side.
readonly kWinnerFace="480 300 240 208 176"

# True when the window shows more than a handful of colours and a later screenshot (within a
# minute, which only a fault waits out: a busy machine may draw few frames) differs from the
# first: the screen is drawn and moving.
changing() {
    local name="$1" first second colours deadline=$((SECONDS + 60))
    shot
    cp "$work/shot.png" "$work/$name-1.png"
    colours=$(convert "$work/shot.png" -format "%k" info:)
    ((colours > 16)) || fail "the $name shows only $colours colours"
    first=$(convert "$work/$name-1.png" rgb:- | md5sum)
    while :; do
        sleep 0.2
        shot
        second=$(convert "$work/shot.png" rgb:- | md5sum)
        [[ "$first" != "$second" ]] && break
        ((SECONDS < deadline)) || fail "the $name did not change within a minute"
    done
    cp "$work/shot.png" "$work/$name-2.png"
}
# The checksum of 1P's portrait card.
first_card() { shot && convert "$work/shot.png" -crop 180x210+15+75 rgb:- | md5sum; }

start_program
to_title_menu
move_menu Down 0 2 title-versus
step z character-select "${kSelect[@]}"
changing character-select
# Right until 1P's card shows Vantor, each press once the card has changed.
for _ in 1 2 3 4 5 6 7 8 9 10; do
    shot && matches "$kVantorCard" && break
    card=$(first_card)
    press Right
    deadline=$((SECONDS + 30))
    while [[ "$(first_card)" == "$card" ]]; do
        ((SECONDS < deadline)) || fail "Right did not change 1P's fighter"
        sleep 0.1
    done
done
wait_for_picture select-vantor "${kSelect[@]}" "$kVantorCard"
# 1P's fighter and deck, then the computer's fighter and deck with the same keys; the stage panel
# over the closed curtain, and the fight.
select_fighters_and_fight
changing fight
pause_fight
step Escape fight-resumed "${kFight[@]}"
changing fight-resumed

# The computer wins: the HUD slides away and the winner's portrait (2P's side, its face at the
# card's skin colour) stays up with the quote in the message window until decide; the end menu's
# result panel follows. Against a player who never moves the slowest computer wins in a little over
# three minutes of play: the match is given six minutes of its own battle frames, which the state
# digest log counts a line a second of them, however slowly a loaded machine plays them.
until shot && ! matches "${kFight[@]}" && matches "$kWinnerFace"; do
    (($(battle_seconds) < 360)) || fail "no win quote within six minutes of the match"
    kill -0 "$pid" 2>/dev/null || fail "the program ended during the match:"$'\n'"$(cat "$log")"
    sleep 1
done
cp "$work/shot.png" "$work/win-quote.png"
# Decide once the program's log shows the quote's page waiting for it (the match's only scene).
wait_for_log "$fight_mark" "the win quote's page" '^scene [0-9]+ page '
wait_for_picture win-quote-waits "$kWinnerFace"
press z
wait_for_picture result "${kResultPanel[@]}" "${kPlates[@]}"
matches "$kRecordsCaption" && fail "the end menu shows the records' caption"
# The replay question (the settings ask); cancel leaves without saving.
step z replay-question "${kDialog[@]}" "$kNoChosen"
step x back-at-select "${kSelect[@]}"

# Full screen on the 16:9 display: the picture 960 x 720 in the middle, black bars beside it.
press alt+Return
wait_for_picture full-screen "80 360 0 0 0" "1200 360 0 0 0" "183 150 $kGold" "830 150 $kGold"
press alt+Return
wait_for_picture windowed-again "${kSelect[@]}"
[[ "$(identify -format %wx%h "$work/windowed-again.png")" == "640x480" ]] || fail "the window did not come back"

step Escape title-after-match "$(chosen 2)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "a versus match was chosen, fought, paused, finished and left, and the full screen showed the whole picture"
exit 0
