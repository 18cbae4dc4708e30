#!/usr/bin/env bash
# End to end: a story's dialogue follows decide. From the one-player select (its first rows Hollen's
# and Vantor's), Up twice wraps to Kitterby's story, the last row; decide twice starts it. Her
# portrait speaks the first line, decide brings her rival's portrait with the next, and the decide
# on that last line closes the talk at once: both portraits slide out while the rival's scene still
# plays, long before the fight begins (the scene moves run for many seconds). Then the fight starts
# on its own; the pause menu's "Title" ends it.
#
#   story_dialogue.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_dialogue.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The talk's portraits: Kitterby's red hair on the left, her rival's white hair on the right.
readonly kKitterbyPortrait="160 240 192 48 64"
readonly kRivalPortrait="480 240 224 224 224"

# True once neither portrait shows (up to a minute, which only a fault waits out).
portraits_gone() {
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        shot && ! matches "$kKitterbyPortrait" && ! matches "$kRivalPortrait" && return 0
        sleep 0.05
    done
    return 1
}

start_program
to_title_menu
press z
wait_for_picture story-select "$kChosenRow" "$kModeTitle"
taps Up Up
step z story-options "$kOptionPanel"
mark=$(log_mark)
press z
# Each page stays until decide.
wait_for_log "$mark" "Kitterby's first line" '^scene [0-9]+ page Stage 1 begins\.$'
wait_for_picture kitterby-first-line "$kKitterbyPortrait"
# Decide brings the next line, spoken by the rival.
step z rival-line "$kKitterbyPortrait" "$kRivalPortrait"
wait_for_log "$mark" "the rival's line" '^scene [0-9]+ page Stage 1 begins\. / Show me what you have\.$'
# Decide on the last line ends the talk: the portraits go, and the fight has not begun yet when
# they have (her scene plays on). Whether the talk closed at once is judged by the program's log
# (the frames the portraits took to slide out after the key, and that they were out before the
# round call), not by the seconds a loaded machine's screenshots took to show it.
talk=$(log_mark)
press z
portraits_gone || {
    cp "$work/shot.png" "$work/talk-stays.png"
    fail "the talk stayed on the screen after decide on its last line"
}
cp "$work/shot.png" "$work/talk-closed.png"
wait_for_log "$talk" "the round call" '^state round-call '
scene=$(log_since "$talk" | grep -E '^(scene|state) ')
key=$(sed -n 's/^scene \([0-9]*\) key .*/\1/p' <<<"$scene" | head -n 1)
[[ -n "$key" ]] || fail "the program read no key on the last line:"$'\n'"$scene"
for portrait in kitterby rival; do
    out=$(sed -n "s/^scene \\([0-9]*\\) portrait out $portrait\$/\\1/p" <<<"$scene" | head -n 1)
    [[ -n "$out" ]] || fail "$portrait's portrait did not slide out:"$'\n'"$scene"
    ((out - key <= 40)) || fail "$portrait's portrait went $((out - key)) frames after the key:"$'\n'"$scene"
done
awk '/^state round-call / { exit 1 } /^scene [0-9]+ portrait out / { out++ } out == 2 { exit 0 }' <<<"$scene" ||
    fail "the fight had already begun when the talk closed:"$'\n'"$scene"
echo "the talk closed in $((out - key)) frames after the key: $(grep -E 'portrait out|round-call' <<<"$scene" | tr '\n' ';')"
wait_for_picture story-fight "${kStoryFight[@]}"
leave_fight_by_pause_row 3 ask
wait_for_picture title-after-story "$(chosen 0)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Kitterby's story talk followed decide line by line and closed before her scene and fight"
exit 0
