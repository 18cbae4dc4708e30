#!/usr/bin/env bash
# End to end: two players on one keyboard. The title's "Versus player" opens the character
# select, where the keyboard chooses 1P's fighter and deck and then 2P's; the match starts from
# the stage panel. Esc pauses it; the pause menu's last row leaves for the title, asking first
# whether to save the replay: Yes saves it and a notice says so, which decide confirms. Back at
# the title a replay file is in the replay folder, and Quit ends the program with status 0.
#
#   versus_players.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: versus_players.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The shared message window's gold frame (the question and the notice).

start_program
to_title_menu
move_menu Down 0 3 title-versus-player
step z character-select "${kSelect[@]}"
select_fighters_and_fight

# Pause; the last of the five rows leaves for the title.
pause_fight
step Up pause-last-row "$(pause_row 4)"
press z
# The question shows its answers under the text (No highlighted); the notice after it does not.
save_replay
step z title-after-match "$(chosen 3)" "$kTitleSky"
replays=$(find "$work/game/replay" -name '*.rep' 2>/dev/null | wc -l)
((replays == 1)) || fail "$replays replay files after saving one"

step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "two players chose on one keyboard, fought, paused, saved the replay and left for the title"
exit 0
