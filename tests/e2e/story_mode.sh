#!/usr/bin/env bash
# End to end: story and arcade started from the title with the keyboard, as a player does it. The
# title's "Story" opens the one-player select, the story fighters' rows first (Hollen's); Down
# walks to Vantor's row, his stand picture beside the list of fighters (its name clear of the
# profile's name plate below it); button 3 opens the select-screen menu and cancel closes it; decide opens the level and deck
# panel, cancel closes it, decide twice starts the story. The first stage shows its title over its
# picture, and decide runs its dialogue on until the fight begins; standing still there, 1P sees the
# opponent's story card outlast its time, its counter at 00 in red. The pause menu's way out leads
# back to the one-player select and cancel to the title; "Arcade" opens the same select with the
# arcade title and reaches its first fight. Each screen is checked by its colours.
#
#   story_mode.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_mode.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The one-player select: the chosen fighter's stand picture (the light grey frame round its
# body) and the select menu's frame.
readonly kVantorStand="97 300 192 192 192"
readonly kSelectMenu="49 84 $kGold"
# Left of the steps of the first stage's title picture, the sky of Vantor's story.
readonly kVantorSky="40 52 76"
# The story card's counter at the top, once its time is up: both digits 0 drawn in red.
readonly kTimeUp=("312 9 232 52 28" "324 9 232 52 28")

start_program
to_title_menu
press z
wait_for_picture story-select-opened "$kChosenRow" "$kModeTitle"
for _ in 1 2 3 4; do
    shot && matches "$kVantorStand" && break
    press Down
    sleep 0.5
done
wait_for_picture story-select "$kVantorStand" "$kChosenRow" "$kModeTitle"
# The name under the stand picture ends above 1P's name plate (from 432 down): the rows between
# them show nothing of its gold.
(($(colour_pixels 120x6+100+426 232 208 112) == 0)) || fail "the fighter's name under the stand touches the name plate"
# Button 3 (C) opens the select-screen menu over the curtain: its heading in a gold frame beside
# the profile list; cancel closes it.
step c select-menu "$kSelectMenu"
press x
wait_until_gone select-menu "$kSelectMenu"
wait_for_picture story-select-after-menu "$kVantorStand" "$kChosenRow" "$kModeTitle"
step z story-options "$kVantorStand" "$kOptionPanel"
press x
wait_until_gone story-options "$kOptionPanel"
wait_for_picture story-select-after-options "$kVantorStand" "$kChosenRow" "$kModeTitle"
step z story-options-again "$kOptionPanel"
# The first stage's title shows a few seconds of frames: it is read from the program's log and
# from watchers of its picture's rows; decide runs the dialogue on, page by page as the log shows
# them waiting.
mark=$(log_mark)
start_stage_title_watch "$kVantorSky"
press z
expect_stage_title story-stage-title "$mark"
decide_through_scene story-fight "$mark"
# 1P stands still and the opponent's first story card outlasts its time: the card runs on until it
# is beaten, and its counter says so, at 00 in red (the top bars of both zeros), within two minutes
# of battle frames however slowly a loaded machine plays them.
shows_within_battle_seconds 120 "${kTimeUp[@]}" ||
    fail "the story card's counter did not turn red at 00; last colours: $(colours_of "${kTimeUp[@]}")"
cp "$work/shot.png" "$work/story-time-up.png"
# The pause menu's "Character select" asks about the replay (starting on No): decide leaves
# without saving, back at the one-player select with the fighter kept.
leave_fight_by_pause_row 2 ask
wait_for_picture story-select-again "$kVantorStand" "$kChosenRow" "$kModeTitle"
step x title-after-story "$(chosen 0)" "$kTitleSky"

step Down title-arcade "$(chosen 1)"
step z arcade-select "$kVantorStand" "$kChosenRow" "$kModeTitle"
# The ladder draws its opponents only from fighters that this build has: the first fight starts.
step z arcade-options "$kOptionPanel"
press z
wait_for_picture arcade-fight "${kStoryFight[@]}"
# The pause menu's "Title" leads straight to the title: arcade records no replay, so nothing asks.
leave_fight_by_pause_row 3
wait_for_picture title-after-arcade "$(chosen 1)" "$kTitleSky"
step Escape title-quit "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "story and arcade were started from the title: the story's dialogue led into its fight, and arcade reached its first fight"
exit 0
