#!/usr/bin/env bash
# End to end: the music room from the title. With the sibling program's data set the room lists
# the full table, six tracks in three rows of two. Only the tracks heard so far show their
# titles: the title music, skipped with the opening, is a row of question marks at first. The
# arrows move the highlight over the two columns, decide plays a heard track (the last row's
# left one, which only the sibling set carries), and cancel brings back the title music and the
# title. Opened again, the title music, heard meanwhile, shows its title. Quit ends the program
# with status 0.
#
#   music_room.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: music_room.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The room's gold frame, and the right edge of the highlight in a track's cell (column, row).
readonly kRoom=("41 300 $kGold" "598 300 $kGold")
track_chosen() { echo "$((308 + 256 * $1)) $((124 + 16 * $2)) 188 169 91"; }
# The first track's row (the title music), as a checksum of its pixels.
first_row() { convert "$work/$1.png" -crop 230x14+64+117 rgb:- | md5sum; }

start_program
to_title_menu
move_menu Down 0 7 title-music-room
step z music-room "${kRoom[@]}" "$(track_chosen 0 0)"
unheard="$(first_row music-room)"
step Right right-column "$(track_chosen 1 0)"
step Down right-column-second-row "$(track_chosen 1 1)"
step Down last-row-right "$(track_chosen 1 2)"
step Left sibling-track "$(track_chosen 0 2)"
# Decide plays the track; cancel waits until the program has taken it (in the frame that reads
# both, decide wins).
press z
wait_for_frames
kill -0 "$pid" 2>/dev/null || fail "the program ended after playing a track:"$'\n'"$(cat "$log")"
step x title-after-room "$(chosen 7)" "$kTitleSky"
step z music-room-again "${kRoom[@]}" "$(track_chosen 0 0)"
[[ "$(first_row music-room-again)" != "$unheard" ]] || fail "the title music, heard now, still shows no title"
step x title-after-second-visit "$(chosen 7)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "the music room listed the heard tracks, moved over its columns, played a track and went back to the title"
exit 0
