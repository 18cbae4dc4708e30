#!/usr/bin/env bash
# End to end: Gorbul, the boss the select screens never offer, as the final battle of a story. On
# the one-player select Down walks from Vantor's row to Ferrow's, whose short story has one battle,
# the final one, against Gorbul's last card; decide twice starts it, and decide runs its stage
# title, his scenes and the dialogue on until the fight begins (pressed on the pages that the
# program's state digest log shows waiting). Then the player only holds back (a guard): his final
# entrance starts the minute, his leaps and meteor rains follow (a picture is kept every five
# seconds), and once the minute has run out his time-out knocks the player out on time: the log's
# match end comes a minute of battle frames or more after the fight began. Decide runs the time-out
# scene and the story's ending on to the cards won and the replay question, and on to the title, and
# Quit ends the program with status 0.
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
# His final phase: a minute of battle frames from his final entrance, which the fight begins with.
readonly kMinuteFrames=3600

start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
for row in $(seq 1 "$kRowsToFerrow"); do
    step Down "select-row-$row" "$kChosenRow" "$kModeTitle"
done
step z options "$kOptionPanel"
mark=$(log_mark)
press z
# Its stage title, its scenes and its dialogue, decide pressed on each page that the program's log
# shows waiting; the title (a few seconds of frames) is not looked for.
decide_through_scene fight "$mark"

# The final phase, the player holding back: the fight goes on until the minute has run out, however
# slowly the machine runs it (its end is the battle's match-end line in the program's log); a
# picture every five seconds.
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool keydown Left
next_picture=$SECONDS
kept=0
fought=$(log_mark)
until log_since "$fought" | grep -q '^state match-end '; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended in the fight:"$'\n'"$(cat "$log")"
    if ((SECONDS >= next_picture)) && shot; then
        cp "$work/shot.png" "$work/final-phase-$((kept++)).png"
        next_picture=$((SECONDS + 5))
    fi
    wait_for_log "$(log_mark)" "the end of the fight against Gorbul" '.'
done
xdotool keyup Left
shot && cp "$work/shot.png" "$work/fight-over.png"
fight=$(log_since "$mark" | sed -n 's/^state fight frame \([0-9]*\)$/\1/p' | head -n 1)
over=$(log_since "$mark" | sed -n 's/^state match-end frame \([0-9]*\)$/\1/p' | head -n 1)
((over - fight >= kMinuteFrames)) ||
    fail "the fight ended after $((over - fight)) frames: not by the minute running out"
echo "the fight against Gorbul ran $((over - fight)) frames, from frame $fight to its end in frame $over"

# The time-out scene, its result and the story's ending, decide pressed on each of their pages that
# the log shows waiting for a key, until the ending's script has ended (after the staff roll, on
# whose beat its last page goes on); then the cards won, which stay until decide, and the replay
# question (No chosen), whose decide leads to the title.
run_scene_on ending "$fought" '^scene [0-9]+ end$' '^scene 0 script .*/ed\.txt$'
wait_for_picture cards-won "${kResultPanel[@]}"
press z
wait_for_picture replay-question "${kDialog[@]}" "$kNoChosen"
press z
wait_for_picture title-after "$(chosen 0)" "$kTitleSky"
wait_for_frames
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Ferrow's story reached Gorbul as its final battle, which ran through his final phase to its time-out and on to the title"
exit 0
