#!/usr/bin/env bash
# End to end: a replay saved after a match is found in the replay menu, played back and deleted.
# A versus match against the computer is fought for a few seconds and left from the pause menu,
# saving its replay (the settings ask). The title's "Replays" opens the replay menu; "play" lists
# the replay, and decide plays it back: the fight shows again, and when the recorded input runs
# out the title comes back with the replay menu still open. "Delete" asks, deletes the file and
# says so; Esc closes the menu and Quit ends the program with status 0.
#
#   replay_menu.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: replay_menu.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kSelect=("15 100 $kGold" "447 100 $kGold")
readonly kFight=("30 456 64 160 240" "610 456 64 160 240")
# The replay menu's seat: its gold frame left and right of the list.
readonly kSeat=("41 250 $kGold" "598 250 $kGold")
# The top menu's highlight under row 0 (play), 1 (delete) or 2 (back).
row_chosen() { echo "150 $((152 + 40 * $1)) 77 67 40"; }
replays() { find "$work/game/replay" -name '*.rep' 2>/dev/null | wc -l; }

start_program
to_title_menu
press Down Down
wait_for_picture title-versus "$(chosen 2)"
press z
wait_for_picture character-select "${kSelect[@]}"
press z z z z
wait_for_picture stage-panel "121 201 255 255 255"
sleep 1.5
press z
wait_for_picture fight "${kFight[@]}"

# Pause, leave for the title and save the replay.
pause_fight
press Up z
wait_for_picture replay-question "${kDialog[@]}"
press Left z
# Yes saves the replay, and a notice says so.
deadline=$((SECONDS + 60))
until (($(replays) == 1)); do
    ((SECONDS < deadline)) || fail "no replay file after Yes"
    sleep 0.1
done
wait_for_picture replay-saved "${kDialog[@]}"
press z
wait_for_picture title-after-match "$(chosen 2)"

# The replay menu: play the one replay.
press Down Down Down Down
wait_for_picture title-replays "$(chosen 6)"
press z
wait_for_picture replay-menu "${kSeat[@]}" "$(row_chosen 0)"
press z z
wait_for_picture playback "${kFight[@]}"
# The recorded input runs out: back at the title, the replay menu open again over it.
wait_for_picture menu-after-playback "${kSeat[@]}"

# Back to the rows (the highlight on a row), then delete it.
press x
wait_for_picture rows-play "$(row_chosen 0)"
press Down
wait_for_picture rows-delete "$(row_chosen 1)"
press z z
wait_for_picture delete-question "${kDialog[@]}"
press Left z
wait_for_picture deleted "${kDialog[@]}"
(($(replays) == 0)) || fail "the replay is still there after deleting it"
press z Escape
wait_for_picture title-after-replays "$(chosen 6)"
press Escape
wait_for_picture title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "a saved replay was found in the replay menu, played back and deleted"
exit 0
