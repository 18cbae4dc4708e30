#!/usr/bin/env bash
# End to end: Hollen's cooldown gauges in a versus match. 1P walks the character select's row to
# Hollen and fights the computer (a Hollen as well); once the round is called her six gauges stand in 1P's corner
# above the spirit orbs: the icons of her two cooldowns in colour (the amber ring of A, the blue
# gear of B) and both bars full (amber and blue), no overlay covering them. A jump and a glide up
# and forward (D held with the stick) put her drift's streak over the picture. The pause menu's
# "Title" row leaves for the title, and Quit ends the program with status 0.
#
#   hollen_hud.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: hollen_hud.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kHollen=15
# Her gauges on 1P's side: a point of icon A's ring, the middle of icon B's gear, and a point of
# each bar.
readonly kGauges=("63 376 240 160 48" "147 375 64 176 240" "120 423 240 160 48" "220 423 64 176 240")

start_program
to_title_menu
move_menu Down 0 2 title-versus
step z character-select "${kSelect[@]}"
wait_for_picture select-vantor "${kSelect[@]}" "$(card_of 0)"
# The story fighters follow Vantor in the row: Right reaches Hollen first.
current=$(right_to_next_card 0) || exit 1
((current == kHollen)) || fail "Right from Vantor went to fighter $current, not Hollen"
select_fighters_and_fight "$kHollen"

# The round is called; the gauges stay up through the fight, which takes the fighters' keys once
# the program's log shows it called.
wait_for_picture gauges "${kFight[@]}" "${kGauges[@]}"
wait_for_fight_call
wait_for_picture gauges-in-the-fight "${kFight[@]}" "${kGauges[@]}"

# A jump, then the glide up and forward: the drift's streak crosses the picture while the gauges
# stay.
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool keydown Up
sleep 0.1
xdotool keyup Up
sleep 0.35
xdotool keydown a Up Right
sleep 0.5
shot && cp "$work/shot.png" "$work/glide.png"
sleep 0.4
xdotool keyup a Up Right
shot && cp "$work/shot.png" "$work/drift.png"
kill -0 "$pid" 2>/dev/null || fail "the program ended during the glide:"$'\n'"$(cat "$log")"
wait_for_picture gauges-after-the-glide "${kGauges[@]}"

leave_fight_by_pause_row 3 ask
wait_for_picture title-after-match "$(chosen 2)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Hollen fought a versus match with her cooldown gauges up in 1P's corner and glided on her drift"
exit 0
