#!/usr/bin/env bash
# End to end: Gorbul, the boss the select screens never offer, as the final battle of a story. On
# the one-player select Down walks from Vantor's row to Ferrow's, whose short story has one battle,
# the final one, against Gorbul's last card; decide twice starts it, and decide runs its stage
# title, his scenes and the dialogue on until the fight begins. Then the
# player only holds back (a guard): his final entrance starts the minute, his leaps and meteor rains
# follow (a picture is kept every five seconds), and once the minute has run out his time-out knocks
# the player out on time: the fight's life bars go by themselves. Decide runs the time-out scene and
# the story's ending on to the title, and Quit ends the program with status 0.
#
#   story_gorbul.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_gorbul.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# Ferrow's row: ten rows below Vantor's (Quessa .. Tundrel between them).
readonly kRowsToFerrow=10
# A stage's title over its story's picture: the moon.
readonly kMoon="560 70 244 231 189"
# The fight going on: Gorbul's life bar and 1P's orbs. The player's own bar is left out: holding
# back only guards once the held key has reached a fight a loaded machine may have begun already,
# and the hits taken before that shorten it.
readonly kFightGoesOn=("540 35 224 194 60" "30 456 64 160 240")

# Presses decide until the picture shows (the scenes and the dialogue's pages run on with decide),
# at most `seconds`.
decide_until() {
    local name="$1" seconds="$2" seen=0
    shift 2
    local deadline=$((SECONDS + seconds))
    until shot && matches "$@"; do
        cp "$work/shot.png" "$work/$name-before-$((seen++ % 40)).png"
        ((SECONDS < deadline)) || fail "the $name did not appear; last colours: $(colours_of "$@")"
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the $name:"$'\n'"$(cat "$log")"
        press z
        sleep 0.5
    done
    cp "$work/shot.png" "$work/$name.png"
}

start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
for row in $(seq 1 "$kRowsToFerrow"); do
    step Down "select-row-$row" "$kChosenRow" "$kModeTitle"
done
step z options "$kOptionPanel"
press z
# Its stage title over its picture, kept when a picture catches it (a loaded machine's slow pictures
# can miss it: it is not waited for).
shows_within 10 "$kMoon" && cp "$work/shot.png" "$work/stage-title.png"
decide_until fight 180 "${kStoryFight[@]}"

# The final phase, the player holding back: the fight goes on until the minute has run out, however
# slowly the machine runs it; a picture every five seconds.
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool keydown Left
deadline=$((SECONDS + 600))
next_picture=$SECONDS
kept=0
# Over when the fight has not shown for three seconds on end: a spell card's flash or cut-in can
# cover a point for a moment.
gone_since=""
while :; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended in the fight:"$'\n'"$(cat "$log")"
    ((SECONDS < deadline)) || fail "the fight against Gorbul did not end by itself"
    if shot && matches "${kFightGoesOn[@]}"; then
        gone_since=""
        if ((SECONDS >= next_picture)); then
            cp "$work/shot.png" "$work/final-phase-$((kept++)).png"
            next_picture=$((SECONDS + 5))
        fi
    else
        gone_since=${gone_since:-$SECONDS}
        ((SECONDS - gone_since >= 3)) && break
    fi
    sleep 0.2
done
xdotool keyup Left
cp "$work/shot.png" "$work/fight-over.png"
((kept >= 3)) || fail "the fight ended after only $kept pictures: not by the minute running out"

# The time-out scene and the ending, on to the title menu.
decide_until title-after 300 "$(chosen 0)"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Ferrow's story reached Gorbul as its final battle, which ran through his final phase to its time-out and on to the title"
exit 0
