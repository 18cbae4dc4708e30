#!/usr/bin/env bash
# End to end: a player makes a profile, edits its decks and plays with it, all from the keyboard.
# The title's "Profiles" opens the profile menu; "Create" opens the name box, where the name is
# typed and Enter makes the profile file, which a message confirms. "Edit decks" picks the new
# profile from the list and opens the fighter tiles; decide on Vantor opens his deck editor with
# his default deck of 20 cards as thumbnails (each with its card's id readable at half size). The deck filter, decide and left take one copy of
# the first card out (its thumbnail goes); leaving asks (its Yes drawn whole), and Yes is refused with a notice while
# the deck holds 19 cards. Right puts the copy back, and Yes then saves the profile and closes the
# editor. Back at the title, "Versus computer" opens the character select, whose select-screen
# menu gives 1P the new profile; the match with Vantor starts. Each screen is checked by its
# colours, and the profile file by its presence and its time of writing.
#
#   profile_decks.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: profile_decks.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The profile menu: its heading's gold frame and the profile list's seat; the highlight bar's
# middle on a row (0 to 6), under the row's dark backing; the name box's gold frame.
readonly kProfileMenu=("49 52 $kGold" "353 200 $kGold")
row_chosen() { echo "290 $((91 + 36 * $1)) 73 63 33"; }
readonly kNameBox="41 370 $kGold"
readonly kAnswers="380 262"
# The fighter tiles: the heading's frame and Vantor's tile with its colour mark.
readonly kFighterTiles=("17 60 $kGold" "20 112 60 60 80")
# The deck editor: the card panel's frame, the first and the twentieth thumbnail of the deck.
readonly kDeckEditor="273 250 $kGold"
readonly kFirstThumbnail="283 240 48 112 192"
# The "1" of the first thumbnail's id (100): its stem and foot white, the card's blue beside the
# stem and in the gap before the next digit.
readonly kFirstThumbnailOne=("283 245 255 255 255" "283 247 255 255 255" "282 249 255 255 255" "284 249 255 255 255"
    "282 247 48 112 192" "284 247 48 112 192" "285 247 48 112 192")
readonly kLastThumbnail="463 270 192 48 80"
# The character select and the fight, as the versus scripts see them.
readonly kVantorCard="30 76 60 60 80"
readonly kSelectMenu="49 84 $kGold"

profile="$work/game/profile/ace.pf"
written() { stat -c %y "$profile" 2>/dev/null; }

start_program
to_title_menu
move_menu Up 0 9 title-profiles
step z profile-menu "${kProfileMenu[@]}" "$(row_chosen 0)"

# Create: the name is typed into the box, and Enter once the program has drawn new pictures since
# (the box takes Enter only once it has shown every letter typed): the message shows.
step Down decks-row "$(row_chosen 1)"
step Down create-row "$(row_chosen 2)"
step z name-box "$kNameBox"
xdotool type --delay 100 "ace"
wait_for_frames
press Return
wait_for_picture created "${kDialog[@]}"
[[ -f "$profile" ]] || fail "no profile file after the creation was confirmed: $(ls "$work/game/profile")"
created=$(written)
step z profile-menu-again "${kProfileMenu[@]}" "$(row_chosen 2)"

# Edit decks: the new profile is first in the list.
step Up decks-row-again "$(row_chosen 1)"
step Up edit-decks-row "$(row_chosen 0)"
taps z z
wait_for_picture fighter-tiles "${kFighterTiles[@]}"
press z
wait_for_picture deck-editor "$kDeckEditor" "$kFirstThumbnail" "$kLastThumbnail" "${kFirstThumbnailOne[@]}"

# Left from the first filter lands on the deck's; decide and left take a copy of its first card.
taps Left z Left
deadline=$((SECONDS + 90))
while shot && matches "$kLastThumbnail"; do
    ((SECONDS < deadline)) || fail "the deck kept its twentieth card"
    sleep 0.1
done
cp "$work/shot.png" "$work/deck-of-19.png"
# Decide ends the change; cancel asks to leave; Yes is refused with a notice, which shows no
# answers under its text.
taps z x
wait_for_picture leave-question "${kDialog[@]}" "${kYesWhole[@]}"
question_answers=$(pixels "$kAnswers")
taps Left z
deadline=$((SECONDS + 90))
until shot && matches "${kDialog[@]}" && [[ "$(pixels "$kAnswers")" != "$question_answers" ]]; do
    ((SECONDS < deadline)) || fail "no notice after Yes with 19 cards"
    sleep 0.1
done
cp "$work/shot.png" "$work/not-twenty-notice.png"
press z
deadline=$((SECONDS + 90))
while shot && matches "${kDialog[@]}"; do
    ((SECONDS < deadline)) || fail "the notice did not close"
    sleep 0.1
done
[[ "$(written)" == "$created" ]] || fail "a deck of 19 cards was saved"
# The copy goes back; leaving with Yes saves and closes the editor.
taps z Right
wait_for_picture deck-of-20 "$kDeckEditor" "$kLastThumbnail"
taps z x
wait_for_picture leave-question-again "${kDialog[@]}"
taps Left z
wait_for_picture fighter-tiles-again "${kFighterTiles[@]}"
[[ "$(written)" != "$created" ]] || fail "the decks were not saved"

# Cancel through the tiles, the picker and the menu back to the title.
taps x x
wait_for_picture profile-menu-closing "${kProfileMenu[@]}" "$(row_chosen 0)"
step x title-after-profiles "$(chosen 9)" "$kTitleSky"

# Versus computer with the new profile for 1P.
move_menu Down 9 2 title-versus
step z character-select "${kSelect[@]}"
step c select-menu "$kSelectMenu"
taps z z
press x
wait_until_gone select-menu "$kSelectMenu"
wait_for_picture character-select-again "${kSelect[@]}"
grep -q "ace.pf" "$work/game/configzq.dat" 2>/dev/null || fail "the settings do not name 1P's new profile"
wait_for_picture select-vantor "${kSelect[@]}" "$kVantorCard"
select_fighters_and_fight

kill "$pid" 2>/dev/null
echo "a profile was typed, its deck edited and saved, and it played a versus match"
exit 0
