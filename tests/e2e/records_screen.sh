#!/usr/bin/env bash
# End to end: the records screen from the title. It opens on the page of the story's fighter,
# his portrait dimmed behind a line per story card of his opponents (his figure shows through the
# panel in his colour), question marks for the cards never met, in the end menu's panel with the
# records' own caption below the lines, the panel ending above the profile plates; decide on such
# a line starts nothing, cancel goes back to the title with "Records" chosen, and Quit ends the
# program with status 0. (A challenge starts only from a card met in a story; the unit tests start
# one.)
#
#   records_screen.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: records_screen.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The shared panel with the records' caption, and the highlight's right end on the first line
# (under the panel's shade); Hollen's figure, dimmed, under the panel.
readonly kRecords=("${kResultPanel[@]}" "$kRecordsCaption")
readonly kFirstLine="564 133 164 153 95"
readonly kHollenFigure="160 300 64 31 80"

start_program
to_title_menu
move_menu Up 0 8 title-records
step z records "${kRecords[@]}" "$kFirstLine" "${kPlates[@]}" "$kHollenFigure"
# Decide on a card never met starts nothing: the screen stays, and cancel still closes it. Cancel
# waits until the program has taken decide (in the frame that reads both, decide wins).
press z
wait_for_frames
wait_for_picture records-after-decide "${kRecords[@]}" "$kFirstLine"
step x title-after-records "$(chosen 8)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "the records screen showed the story fighter's card lines and went back to the title"
exit 0
