#!/usr/bin/env bash
# End to end: a replay saved after a match is found in the replay menu, played back as the match
# was played, and deleted. Before any is saved, the menu's list box is empty under its caption and
# "play" leads nowhere (the highlight stays on the menu's rows). A versus match against the computer is mashed for twenty seconds (held
# directions, tapped buttons) and left from the pause menu, saving its replay (the settings ask).
# The title's "Replays" opens the replay menu; "play" lists the replay, and decide plays it back:
# the fight shows again, and when the recorded input runs out the title comes back with the
# replay menu still open. A copy of the replay marked with another data version, listed before it,
# is refused with a notice, and the menu then forgets the replay played last: opened again, its
# list starts on the first row instead of on that replay. The program writes a digest of the battle's state once a second
# (SKYVAULT_STATE_DIGEST_LOG) in the live match and in the playback: the two must agree second
# for second, over the whole fight. Should the mashing end the match, the live one goes on to its
# result while the playback goes back to the title a while after the end: then the two agree up to
# and past the match's end. "Delete" asks, deletes the file and says so; Esc closes the menu and
# Quit ends the program with status 0.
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

# The replay menu's seat: its gold frame left and right of the list.
readonly kSeat=("41 250 $kGold" "598 250 $kGold")
# The top menu's highlight under row 0 (play), 1 (delete) or 2 (back).
row_chosen() { echo "150 $((152 + 40 * $1)) 77 67 40"; }
# The caption over the list's box (the top of its "S").
readonly kListCaption="303 110 $kGold"
replays() { find "$work/game/replay" -name '*.rep' 2>/dev/null | wc -l; }
# Seconds of battle frames of mashing in the recorded fight.
readonly kMashSeconds=20
# A direction held for a moment while a button is tapped, over and over (never pause or decide),
# for kMashSeconds of battle frames however slowly a loaded machine plays them, or until the
# mashing ends the match (two minutes without a second of battle fail the script).
mash() {
    local directions=(Left Right Up Down Left Right) buttons=(x c a s d) direction button
    local end=$(($(battle_seconds) + kMashSeconds)) played last=-1 deadline
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    while played=$(battle_seconds) && ((played < end)) && ! grep -q '^end ' "$digests"; do
        ((played != last)) && last=$played deadline=$((SECONDS + 120))
        ((SECONDS < deadline)) || fail "the fight stood still during the mashing"
        kill -0 "$pid" 2>/dev/null || fail "the program ended during the mashing:"$'\n'"$(cat "$log")"
        direction=${directions[RANDOM % ${#directions[@]}]}
        button=${buttons[RANDOM % ${#buttons[@]}]}
        xdotool keydown "$direction"
        xdotool key --delay 40 "$button" "$button"
        sleep "0.$((RANDOM % 4 + 1))"
        xdotool keyup "$direction"
    done
}
# The digest lines ("frame <n> <digest>", and "end frame <n> <digest>" where the match ends) of
# the log's section of a match begun with replay state $1 (1 recorded, 2 played back): the first
# such section.
digest_lines() {
    awk -v state="$1" '$1 == "match" { if (taken) exit; inside = ($5 == state); taken = inside; next }
                       inside && ($1 == "frame" || $1 == "end")' "$digests"
}

digests="$work/digest.log"
export SKYVAULT_STATE_DIGEST_LOG="$digests"
start_program
to_title_menu
# No replay yet: decide on "play" leaves the menu on its rows. (The cursor's gears keep the
# picture moving, so frames can be waited for.)
move_menu Down 0 6 title-replays-empty
step z replay-menu-empty "${kSeat[@]}" "$(row_chosen 0)" "$kListCaption"
press z
wait_for_frames
wait_for_picture replay-menu-empty-play "${kSeat[@]}" "$(row_chosen 0)"
step x title-after-empty-replays "$(chosen 6)" "$kTitleSky"
move_menu Up 6 2 title-versus
step z character-select "${kSelect[@]}"
select_fighters_and_fight
mash
shot && cp "$work/shot.png" "$work/mashed.png"

# Pause, leave for the title (the last row) and save the replay.
pause_fight
step Up pause-last-row "$(pause_row 3)"
press z
# Yes saves the replay, and a notice says so.
save_replay
deadline=$((SECONDS + 60))
until (($(replays) == 1)); do
    ((SECONDS < deadline)) || fail "no replay file after Yes"
    sleep 0.1
done
step z title-after-match "$(chosen 2)" "$kTitleSky"

# The replay menu: play the one replay.
move_menu Down 2 6 title-replays
step z replay-menu "${kSeat[@]}" "$(row_chosen 0)"
press z
wait_until_gone replay-menu-rows "$(row_chosen 0)"
press z
wait_for_picture playback "${kFight[@]}"
# The recorded input runs out: back at the title, the replay menu open again over it, its list
# with the played replay chosen (the menu's gold frame alone can be met by a fight's picture),
# waited for as long as the playback goes on playing its battle frames: the recorded fight plays
# twenty seconds of them and more, which a loaded machine stretched past a minute of the clock.
wait_for_picture_after_battle menu-after-playback "${kSeat[@]}" "530 136 111 89 40" "530 152 8 5 3"
# The playback showed the match that was played: every second of the live fight has the same
# digest in the playback, and the playback ran as long as the fight.
digest_lines 1 >"$work/live-digests.txt"
digest_lines 2 >"$work/playback-digests.txt"
seconds=$(grep -c '^frame ' "$work/live-digests.txt")
((seconds >= kMashSeconds)) || fail "the live match wrote $seconds digests for a fight of more than $kMashSeconds seconds (see $digests)"
if grep -q '^end ' "$work/live-digests.txt"; then
    # The mashing ended the match: the playback left it a while after its end, the live match
    # went on to the result.
    grep -q '^end ' "$work/playback-digests.txt" ||
        fail "the recorded match ended ($(grep '^end ' "$work/live-digests.txt")), the playback stopped before its end"
    seconds=$(grep -c '^frame ' "$work/playback-digests.txt")
    head -n "$(wc -l <"$work/playback-digests.txt")" "$work/live-digests.txt" >"$work/live-played.txt"
    mv "$work/live-played.txt" "$work/live-digests.txt"
fi
diff "$work/live-digests.txt" "$work/playback-digests.txt" >"$work/digest-diff.txt" ||
    fail "the playback parts from the match that was played:"$'\n'"$(head -n 6 "$work/digest-diff.txt")"

# A replay of another data version, named to be listed first: choosing it is refused with a
# notice, and the menu forgets the replay played last. Before, the list opens with its cursor on
# the played replay (the second row); after the refusal, on the first row.
played=$(find "$work/game/replay" -maxdepth 1 -name '*.rep' | head -n 1)
other="$work/game/replay/000000_0000_other.rep"
{ printf '\xd3\x00\x00\x00'; tail -c +5 "$played"; } >"$other"
# The list's highlight on row $1 of two, the other row dark.
list_row() { printf '%s\n' "530 $((136 + 16 * $1)) 111 89 40" "530 $((136 + 16 * (1 - $1))) 8 5 3"; }
# From the list back to the title and into the list again, which opens with its cursor on row $2.
reopen_list() {
    step x "$1-rows" "$(row_chosen 0)"
    step Escape "$1-title" "$(chosen 6)"
    step z "$1-menu" "${kSeat[@]}" "$(row_chosen 0)"
    local points
    mapfile -t points < <(list_row "$2")
    step z "$1" "${kSeat[@]}" "${points[@]}"
}
reopen_list list-on-played 1
mapfile -t points < <(list_row 0)
step Up list-on-other "${points[@]}"
step z other-refused "${kDialog[@]}"
press z
wait_until_gone other-notice "${kDialog[@]}"
reopen_list list-forgot-played 0
rm "$other"
reopen_list list-one-replay 0

# Back to the rows (the highlight on a row), then delete it.
step x rows-play "$(row_chosen 0)"
step Down rows-delete "$(row_chosen 1)"
press z
wait_until_gone delete-rows "$(row_chosen 1)"
step z delete-question "${kDialog[@]}" "$kNoChosen"
step Left delete-question-yes "${kDialog[@]}" "$kYesChosen"
press z
deadline=$((SECONDS + 60))
until shot && matches "${kDialog[@]}" && ! matches "$kYesChosen" && ! matches "$kNoChosen"; do
    ((SECONDS < deadline)) || fail "no notice after deleting the replay"
    sleep 0.1
done
cp "$work/shot.png" "$work/deleted.png"
(($(replays) == 0)) || fail "the replay is still there after deleting it"
press z
wait_until_gone deleted-notice "${kDialog[@]}"
step Escape title-after-replays "$(chosen 6)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "a saved replay was found in the replay menu, played back as the match was played ($seconds seconds alike) and deleted"
exit 0
