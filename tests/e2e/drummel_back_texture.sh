#!/usr/bin/env bash
# End to end: Drummel's back texture. A first start only writes the score file, in which Drummel is
# then marked as played (lib/unlock_fighter.py), as meeting him unlocks him. 1P takes Drummel in a
# versus match against the computer on stage 0; his robe is drawn in the key colour, which the
# sprite shader replaces by his back texture (a night sky), so his robe never shows the key colour
# while he stands on the stage. With [etc] limit = 1 in the sibling program's ini he is drawn plainly: the
# key colour of his robe shows. Each match is left by the pause menu's "Title" row, and Quit ends
# the program with status 0.
#
#   drummel_back_texture.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"
here="$(cd "$(dirname "$0")" && pwd)"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: drummel_back_texture.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kDrummel=18
# 1P's portrait card near its top, in the data kit's colour of the fighter's id.
readonly kDrummelCard="30 76 $((60 + kDrummel * 53 % 160)) $((60 + kDrummel * 97 % 160)) $((80 + kDrummel * 31 % 160))"
# The stage panel's centre row once Down has moved it from "Random stage" (its picture 6 60 83) to
# stage 0 (6 10 83). The fight is on stage 0, which draws nothing in front of the fighters: a random
# stage can be stage 4, whose cloud band drifts in front of them all along the floor and washes his
# robe pale for the whole match, so that no screenshot shows the sky through it.
readonly kStageZeroCentred="140 215 6 10 83"

# The number of pixels of the screenshot within `fuzz` of the colour.
colour_pixels() {
    convert "$work/shot.png" -fuzz "$2" -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%[fx:round(mean*w*h)]" info: 2>/dev/null
}
# The key colour (magenta, exactly: an additive trail over his robe can come near it), and the deep
# blue of the back texture's sky. His robe in the key colour covers well over a thousand pixels; the
# companion's ribbon trail can show a few dozen pixels of that colour wherever it passes.
key_pixels() { colour_pixels "#FF00FF" 2%; }
sky_pixels() { colour_pixels "#141A50" 5%; }

# Sets `card` to the colour of 1P's portrait card once two screenshots running show the same (the
# card has stopped sliding) and it differs from the colour given, when one is.
settle_card() {
    local unlike="${1:-}" last="" deadline=$((SECONDS + 60))
    card=""
    while :; do
        ((SECONDS < deadline)) || fail "1P's portrait card did not change after Right; last colours: $card"
        if shot; then
            card=$(colours_of "$kDrummelCard")
            [[ -n "$card" && "$card" == "$last" && "$card" != "$unlike" ]] && return 0
            last=$card
        fi
        sleep 0.05
    done
}
# From the title to a fight with 1P as Drummel on stage 0: Right moves along the roster until his
# card shows, each press once the last one's card has come to rest. Then screenshots over 10 seconds
# of battle frames (the computer's moves and spell cards come and go over him), and up to 30 while
# none has shown 600 pixels of the colour the run looks for (`wanted`, key or sky), however slowly a loaded
# machine plays them: sets most_key and most_sky to the most key-coloured and sky-coloured pixels
# one of them showed, and keeps that one as "<name>-key.png" and "<name>-sky.png".
fight_as_drummel() {
    local name="$1" wanted="$2" key sky card moves=0
    start_program
    to_title_menu
    move_menu Down 0 2 title-versus
    step z character-select "${kSelect[@]}"
    settle_card
    until matches "$kDrummelCard"; do
        ((++moves <= 50)) || fail "Right never brought Drummel's card"
        press Right
        settle_card "$card"
    done
    wait_for_picture select-drummel "${kSelect[@]}" "$kDrummelCard"
    local points
    mapfile -t points < <(first_stand "$kDrummel")
    step z first-fighter "${points[@]}"
    step z first-deck "$(first_stand_posed "$kDrummel")"
    step z second-fighter "$(second_stand 15)"
    step z stage-panel "$kStagePanel"
    step Down stage-zero "$kStageZeroCentred"
    fight_mark=$(log_mark)
    step z fight "${kFight[@]}"
    wait_for_log "$fight_mark" "the match's set-up" '^match '
    log_since "$fight_mark" | grep -Eq '^match .* stage 0$' ||
        fail "the match is not on stage 0: $(log_since "$fight_mark" | grep '^match ')"
    most_key=-1
    most_sky=-1
    local best started played last=-1 deadline=$((SECONDS + 120))
    started=$(battle_seconds)
    while :; do
        best=$most_sky
        [[ $wanted == key ]] && best=$most_key
        played=$(($(battle_seconds) - started))
        ((played < 10 || (played < 30 && best <= 600))) || break
        ((played != last)) && last=$played deadline=$((SECONDS + 120))
        ((SECONDS < deadline)) || fail "the fight stood still"
        sleep 0.25
        shot || continue
        key=$(key_pixels)
        sky=$(sky_pixels)
        if ((key > most_key)); then
            most_key=$key
            cp "$work/shot.png" "$work/$name-key.png"
        fi
        if ((sky > most_sky)); then
            most_sky=$sky
            cp "$work/shot.png" "$work/$name-sky.png"
        fi
    done
}

leave_to_title_and_quit() {
    leave_fight_by_pause_row 3 ask
    wait_for_picture title-after-match "$(chosen 2)" "$kTitleSky"
    step Escape title-quit "$(chosen 11)"
    press z
    expect_clean_exit "decide on Quit"
}

# The first start writes the score file; Drummel is then unlocked in it.
start_program
to_title_menu
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"
"$python" "$here/lib/unlock_fighter.py" "$work/game/scorezq.dat" "$kDrummel" || fail "the score file does not read"

# Through the back texture: no robe of the key colour, and his robe the back texture's deep blue.
fight_as_drummel fight-back-texture sky
((most_key < 300)) || fail "$most_key key-coloured pixels show through the back texture (fight-back-texture-key.png)"
((most_sky > 600)) || fail "at most $most_sky pixels of the back texture's sky show (fight-back-texture-sky.png)"
leave_to_title_and_quit

# [etc] limit = 1: drawn plainly, the robe's key colour shows.
printf '\n[etc]\nlimit=1\n' >>"$work/game/configexzq.ini"
fight_as_drummel fight-limit key
((most_key > 600)) || fail "at most $most_key key-coloured pixels with limit = 1 (fight-limit-key.png)"
leave_to_title_and_quit

echo "Drummel's robe showed his back texture, and with limit = 1 its plain key colour"
exit 0
