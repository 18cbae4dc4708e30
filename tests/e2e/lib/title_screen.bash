# Sourced by the end-to-end scripts that go through the title: how its menu looks on screen.

readonly kGold="232 208 112"
# The one-player select (story and arcade): the frame of the chosen row, the mode's title, the
# level and deck panel, and Vantor's stand picture (its body) where the cursor starts.
readonly kChosenRow="413 230 $kGold"
readonly kModeTitle="430 37 $kGold"
readonly kOptionPanel="225 240 $kGold"
readonly kVantorBody="150 300 48 48 64"
# The highlight bar of item row (0 to 11) at its last pixel on the right, where it lies only once
# the menu has slid in (the menu shows 160 pixels further left while the title waits for a key).
# The menu takes keys from the frame it has slid in: a title entered again (back from a mode) slides
# its menu in over 16 frames and drops the keys of the first 15, whose pictures already show the bar
# a few pixels further in, so a press that follows this picture is one the menu reads.
# A wait for the title after leaving another screen names the title's sky (kTitleSky) beside the
# bar: the one-player select's chosen row is framed in gold over the first row's point too, and a
# picture of the select taken before the title came back passed for it.
chosen() { echo "599 $((220 + 20 * $1)) $kGold"; }
# move_menu <key> <from row> <to row> <name>: taps Up or Down one at a time from row to row (the
# menu wraps), waiting for the highlight on each row in between.
move_menu() {
    local key="$1" row="$2" to="$3" name="$4" delta=1
    [[ "$key" == Up ]] && delta=11
    while ((row != to)); do
        row=$(((row + delta) % 12))
        step "$key" "$name-row-$row" "$(chosen "$row")"
    done
    cp "$work/$name-row-$row.png" "$work/$name.png"
}
# From the logo to the title menu with its first row chosen: decide skips the opening and, once
# the title waits for a key (its menu 160 pixels further left), shows the menu. Decide is pressed
# only on those two screens, never on the menu itself, so no item is chosen by accident. The menu
# slides in from the waiting place over 16 frames and chooses an item with decide from then on.
# The waiting title is told by its first row's bar ending at its waiting place (its last pixel
# gold, the strip's dark end right after it) in two pictures some frames apart: a menu that a
# decide has just brought in shows there for its first frame or two as well, and a decide pressed
# on that picture was read, on a loaded machine, once the menu had slid in, which chose "Story"
# (the story select then taken for the menu, its row's frame over the bar's last pixel, and the
# script's next decide opened the select's level panel). The menu is told by its bar and the
# title's sky beside it.
readonly kOpening=("10 10 8 16 48" "630 10 8 16 48")
readonly kTitleWaits=("439 220 $kGold" "441 220 118 90 87")
readonly kTitleSky="4 4 16 32 80"
to_title_menu() {
    local deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the title menu:"$'\n'"$(cat "$log")"
        shot
        if matches "$(chosen 0)" "$kTitleSky"; then
            # The menu has slid in and takes keys. A decide pressed on the opening or the waiting
            # title and read only now would choose the first row: some pictures later the menu
            # must still be there.
            local pictures
            for pictures in 3 6 9; do
                wait_for_frames
            done
            shot && matches "$(chosen 0)" "$kTitleSky" ||
                fail "the title menu went on by itself: a decide pressed before it had slid in was read on it"
            cp "$work/shot.png" "$work/title-menu.png"
            return 0
        fi
        if matches "${kOpening[@]}"; then
            press z
            sleep 1
        elif matches "${kTitleWaits[@]}"; then
            wait_for_frames
            shot && matches "${kTitleWaits[@]}" || continue
            press z
            # Another decide only when the title still waits.
            local waits_until=$((SECONDS + 10))
            while ((SECONDS < waits_until)) && shot && matches "${kTitleWaits[@]}"; do
                sleep 0.1
            done
            sleep 1
        else
            sleep 0.2
        fi
    done
    fail "the title menu did not appear"
}

# The panel that the end menu and the records screen share (its gold frame left and right), and
# the caption below the records' lines (white), which only the records screen shows.
readonly kResultPanel=("41 250 $kGold" "598 250 $kGold")
readonly kRecordsCaption="382 394 255 255 255"
# The profile plates that the menus show at the foot of the screen: the gold top edges of 1P's and
# 2P's, which no menu's panel may cover.
readonly kPlates=("100 440 $kGold" "500 440 $kGold")

# The pause menu over the curtain (its heading in a gold frame above the rows) and the shared
# message window (messages and questions, such as the replay question after a recorded fight).
readonly kPauseMenu=("193 160 $kGold" "446 160 $kGold")
readonly kDialog=("161 240 $kGold" "478 240 $kGold")
# The highlight bar under the pause menu's row (0 at the top).
pause_row() { echo "420 $((198 + 32 * $1)) 63 51 25"; }
# The message window's answers: the highlight under Yes or under No.
readonly kYesChosen="250 264 131 125 91"
readonly kNoChosen="390 264 131 125 91"
# Yes as it shows while No is chosen: the right edge of its "S", whole.
readonly kYesWhole=("282 258 128 144 168" "283 261 128 144 168")
# escape_to_battle_menu <name> <points...>: Esc until the battle's menu (the pause menu, or the
# practice menu in practice) shows, kept as "<name>.png". A battle that does not take the key yet
# (its round call, or a scene over it still closing) drops the press and plays on, so a press is
# repeated once two seconds of battle frames have been played since it without the menu showing.
# Never on the clock: Esc on the menu closes it again, and a battle whose menu is open plays no
# frames, however long a loaded machine takes to draw it.
escape_to_battle_menu() {
    local name="$1" deadline=$((SECONDS + 120)) pressed_at
    shift
    while :; do
        press Escape
        pressed_at=$(battle_seconds)
        while (($(battle_seconds) < pressed_at + 2)); do
            ((SECONDS < deadline)) || fail "the $name did not appear; last colours: $(colours_of "$@")"
            kill -0 "$pid" 2>/dev/null || fail "the program ended before the $name:"$'\n'"$(cat "$log")"
            if look && matches "$@"; then
                keep_look
                cp "$work/shot.png" "$work/$name.png"
                return 0
            fi
            sleep 0.1
        done
    done
}
# Pauses the fight: the pause menu, once its first row is chosen.
pause_fight() {
    escape_to_battle_menu pause-menu "${kPauseMenu[@]}"
    wait_for_picture pause-menu-ready "${kPauseMenu[@]}" "$(pause_row 0)"
}
# Leaves the fight by the pause menu's row <rows> below the first; with "ask", a recorded match
# asks about its replay first, which the first answer, No, leaves unsaved.
leave_fight_by_pause_row() {
    pause_fight
    local row
    for row in $(seq 1 "$1"); do step Down "pause-row-$row" "$(pause_row "$row")"; done
    press z
    if [[ "${2:-}" == ask ]]; then
        wait_for_picture replay-question "${kDialog[@]}" "$kNoChosen"
        press z
    fi
}
# At the replay question: Yes, then waits for the notice that the replay was saved (the message
# window without answers).
save_replay() {
    wait_for_picture replay-question "${kDialog[@]}" "$kNoChosen"
    step Left replay-question-yes "${kDialog[@]}" "$kYesChosen"
    press z
    local deadline=$((SECONDS + 60))
    until look && matches "${kDialog[@]}" && ! matches "$kYesChosen" && ! matches "$kNoChosen"; do
        ((SECONDS < deadline)) || fail "no notice after saving the replay"
        kill -0 "$pid" 2>/dev/null || fail "the program ended while saving the replay:"$'\n'"$(cat "$log")"
        sleep 0.1
    done
    keep_look
    cp "$work/shot.png" "$work/replay-saved.png"
}

# The two-player character select: both portrait cards in their gold frames. Decide picks the
# fighter under 1P's cursor (its stand picture shows on the roster row, arms down), its deck (an arm
# raised), then 2P's fighter (its stand picture in the upper half) and deck; the stage panel slides
# in (the centre row's picture in its white frame, shown once the panel takes keys) and decide
# starts the fight (both players' rows of spell-card orbs under the stage).
readonly kSelect=("15 100 $kGold" "447 100 $kGold")
readonly kFight=("30 456 64 160 240" "610 456 64 160 240")
readonly kStagePanel="121 201 255 255 255"
# The colour of a fighter's stand picture on the select screen in one of its palettes (0 unless
# given): the brightest entry of the palette, which the 8-bit stand picture is drawn in. The
# fighters the scripts stand, palettes 0 and 1 (the fighters' own); 2 to 7 are the same ramps for
# every fighter (sky, green, pink, gold, violet, silver).
stand_colour() {
    local id="$1" palette="${2:-0}"
    case "$palette" in
        2) echo "64 200 255"; return ;;
        3) echo "96 255 96"; return ;;
        4) echo "255 96 192"; return ;;
        5) echo "255 224 64"; return ;;
        6) echo "176 128 255"; return ;;
        7) echo "224 224 224"; return ;;
    esac
    case "$id:$palette" in
        0:0) echo "127 85 255" ;;   # Vantor
        0:1) echo "255 127 63" ;;
        5:0) echo "255 85 63" ;;    # Hestra
        9:0) echo "127 127 85" ;;   # Tundrel
        12:0) echo "127 85 255" ;;  # Bellweth
        15:0) echo "255 170 63" ;;  # Hollen
        15:1) echo "127 63 255" ;;
        18:0) echo "255 127 63" ;;  # Drummel
        *) echo "stand_colour: no colour known for fighter $id in palette $palette" >&2; echo "0 0 0" ;;
    esac
}
# Points of the stands in the colour of fighter $1: 1P's body and lowered arm, 1P's raised arm (the
# chosen pose), 2P's body.
# The stands' colours are the palette's (0 unless $2 gives another).
first_stand() { printf '%s\n' "272 340 $(stand_colour "$1" "${2:-0}")" "252 335 $(stand_colour "$1" "${2:-0}")"; }
first_stand_posed() { echo "289 294 $(stand_colour "$1")"; }
second_stand() { echo "368 130 $(stand_colour "$1" "${2:-0}")"; }
# select_fighters_and_fight [1P's fighter] [2P's fighter]: the ids under the cursors when decide
# is pressed; at first 1P's is Vantor (0) and 2P's Hollen (15), the match settings' first choice
# for 2P.
select_fighters_and_fight() {
    local first="${1:-0}" second="${2:-15}" points
    mapfile -t points < <(first_stand "$first")
    step z first-fighter "${points[@]}"
    step z first-deck "$(first_stand_posed "$first")"
    # 2P on 1P's fighter takes the next palette: 1P's is taken.
    step z second-fighter "$(second_stand "$second" $((first == second ? 1 : 0)))"
    step z stage-panel "$kStagePanel"
    fight_mark=$(log_mark)
    step z fight "${kFight[@]}"
}
# wait_for_fight_call [mark]: until the program's log shows the fight called since the mark (the
# one select_fighters_and_fight took before its last decide, unless given). The orbs and the HUD
# show from the round call on, which takes no keys of the fighters: a key held or pressed for the
# fight waits for this.
wait_for_fight_call() {
    wait_for_log "${1:-$fight_mark}" "the fight's call" '^state fight '
}
# 1P's portrait card near its top, in the colour of the fighter it shows (the data kit's colour
# of each id: red 60 + 53 id, green 60 + 97 id, blue 80 + 31 id, each modulo 160).
card_of() {
    local id="$1"
    echo "30 76 $((60 + id * 53 % 160)) $((60 + id * 97 % 160)) $((80 + id * 31 % 160))"
}
# Presses Right and waits (up to 60 s) until 1P's card shows another fighter than `from` in two
# screenshots running (a card between two colours can pass near a third fighter's); prints that
# fighter's id and keeps the picture as "select-fighter-<id>.png".
right_to_next_card() {
    local from="$1" id seen candidate=-1 deadline=$((SECONDS + 60)) got card
    press Right
    while ((SECONDS < deadline)); do
        if shot && matches "${kSelect[@]}"; then
            # The card's colour, read once and compared with every fighter's (card_of's colours; a
            # request and a few processes for each fighter took seconds a picture on a loaded
            # machine, and the minute ran out before two pictures running were read).
            mapfile -t got < <(pixels "$(card_of 0)")
            seen=-1
            for ((id = 0; id <= 20 && ${#got[@]} == 1; ++id)); do
                ((id == from)) && continue
                card="$((60 + id * 53 % 160)) $((60 + id * 97 % 160)) $((80 + id * 31 % 160))"
                if near_colour "${got[0]}" "$card"; then
                    seen=$id
                    break
                fi
            done
            if ((seen >= 0 && seen == candidate)); then
                cp "$work/shot.png" "$work/select-fighter-$seen.png"
                echo "$seen"
                return 0
            fi
            candidate=$seen
        fi
        sleep 0.05
    done
    cp "$work/shot.png" "$work/select-after-$from-timeout.png" 2>/dev/null
    fail "Right from fighter $from showed no other fighter's card"
}

# A story battle's HUD, which slides in over the round call and stays up through the fight: both
# life bars at their inner ends, which stay gold until a fighter has lost most of its life (each
# drains from its outer end; their outer ends empty after the first blows, and a spell card's
# lights cross them), and 1P's row of spell-card orbs under the stage.
readonly kStoryFight=("270 35 224 194 60" "370 35 224 194 60" "30 456 64 160 240")

# ---- A story's scenes, by the program's record of them (the state digest log's lines) ----

# A stage's title over its story's picture: the picture (a climb of steps under the moon, in the
# story's own colours, its title above) fades in, stays 120 frames and fades out by itself, a few
# seconds of frames in all; the page "Stage 1" at the lower left stays until decide. Points of the
# page's text (the tops of its "S" and "1"), and the rows the watchers read: the moon's (it runs
# some 80 pixels along row 70) and a row of the story's sky left of the steps (its colour runs from
# the left edge to the step at x 320 along row 240).
readonly kStagePage=("36 406 255 249 228" "97 406 255 249 228")
readonly kMoonColour="244 231 189"
# start_stage_title_watch <sky colour>: watchers of the two rows, started before the decide that
# starts the story (no screen before the title shows either colour along so much of its row).
start_stage_title_watch() {
    start_row_watch stage-title-moon 70 $kMoonColour 60
    start_row_watch stage-title-sky 240 $1 250
}
# expect_stage_title <name> <mark>: the first stage's title showed, as the program's log tells it
# (the stage's title picture made, the page "Stage 1" shown, the picture fully in, and no key read
# before the page went on) and as the watchers saw it on the screen (its moon and its sky, looked
# for over the picture's whole course); the page, which stays until decide, is kept as "<name>.png".
# Decide is not pressed meanwhile: the talk that follows would come over the picture.
expect_stage_title() {
    local name="$1" mark="$2" scene
    wait_for_log "$mark" "the $name's page" '^scene [0-9]+ page Stage 1$'
    wait_for_picture "$name" "${kStagePage[@]}"
    until [[ -s "$work/stage-title-moon.txt" && -s "$work/stage-title-sky.txt" ]] ||
        log_since "$mark" | grep -Eq '^scene [0-9]+ picture gone .*/climb\.bmp$'; do
        wait_for_log "$(log_mark)" "the $name's picture" '.'
    done
    stop_row_watch stage-title-moon
    stop_row_watch stage-title-sky
    cp "$work/stage-title-moon.log" "$work/$name-moon.log"
    cp "$work/stage-title-sky.log" "$work/$name-sky.log"
    scene=$(log_since "$mark" | grep -E '^(scene|state) ')
    grep -Eq '^scene 0 script .*/000\.txt$' <<<"$scene" || fail "the $name: not the story's first stage:"$'\n'"$scene"
    grep -Eq '^scene [0-9]+ picture .*/climb\.bmp mode 0$' <<<"$scene" ||
        fail "the $name: the stage made no title picture:"$'\n'"$scene"
    grep -Eq ' (key|timer)' <<<"$scene" && fail "the $name: the scene went on without the script's decide:"$'\n'"$scene"
    [[ -s "$work/stage-title-moon.txt" && -s "$work/stage-title-sky.txt" ]] ||
        fail "the $name's picture was not seen on the screen (moon: $(wc -l <"$work/stage-title-moon.txt") readings, sky: $(wc -l <"$work/stage-title-sky.txt"); the watchers: $(cat "$work/stage-title-moon-watch.log" "$work/stage-title-sky-watch.log")); the program played:"$'\n'"$scene"
    echo "the $name showed: $(grep -E 'climb|Stage 1' <<<"$scene" | tr '\n' ';') seen $(wc -l <"$work/stage-title-moon.txt") and $(wc -l <"$work/stage-title-sky.txt") times on its rows"
}
# run_scene_on <name> <mark> <until> [<after>] [pictures kept]: runs a story's scenes on as a player
# does, by the program's record of them: decide is pressed on each page that waits for a key and on
# the result screen (the scene's last step since the mark is such a page or "result"), once, and
# again only once two seconds of battle frames have passed without the scene going on (a key is
# read only while nothing else holds the scene, such as a fighter's scene action); a timed page
# takes no key. Until a line since the mark (and after the first line that matches <after>, when
# given) matches the extended regex <until>. A picture of each page decide was pressed on is kept as
# "<name>-page-<n>.png", or, given a number, a picture of every look as "scene-<n>.png" (the last
# that many).
run_scene_on() {
    local name="$1" mark="$2" until="$3" after="${4:-}" kept="${5:-0}" last page="" pressed_at=0 pages=0 looks=0
    local lines seen=-1 deadline=$((SECONDS + 120))
    until log_since "$mark" | awk -v after="$after" -v until="$until" '
            (after == "" || started) && $0 ~ until { found = 1; exit }
            after != "" && $0 ~ after { started = 1 }
            END { exit !found }'; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended in the $name's scene:"$'\n'"$(cat "$log")"
        lines=$(log_mark)
        ((lines != seen)) && seen=$lines deadline=$((SECONDS + 120))
        ((SECONDS < deadline)) || fail "the $name's scene stood still:"$'\n'"$(log_since "$mark" | grep -v '^frame ' | tail -n 20)"
        if ((kept > 0)) && shot; then
            cp "$work/shot.png" "$work/scene-$(printf '%03d' $((looks % kept))).png"
            ((looks++))
        fi
        # The scene's last step (a picture or a portrait that comes fully in or goes does so by
        # itself, whatever the scene waits for). A key the scene read is not a step: the result
        # screen reads decide from its first frame but closes only once its grades have slid in,
        # so a decide pressed while it fades in is read and passed over, and the screen still
        # waits, to be pressed again two seconds later.
        last=$(log_since "$mark" | grep '^scene ' | grep -Ev '^scene [0-9]+ ((picture|portrait) (in|out|gone) |key )' | tail -n 1)
        if [[ "$last" =~ ^scene\ [0-9]+\ (page\ |result$) ]] &&
            { [[ "$last" != "$page" ]] || (($(battle_seconds) >= pressed_at + 2)); }; then
            ((kept > 0)) || { shot && cp "$work/shot.png" "$work/$name-page-$((pages++ % 40)).png"; }
            press z
            page="$last" pressed_at=$(battle_seconds)
        fi
        sleep 0.1
    done
}
# decide_through_scene <name> <mark> [pictures kept]: run_scene_on until the battle's round call
# (its state line), then the fight's HUD, kept as "<name>.png".
decide_through_scene() {
    run_scene_on "$1" "$2" '^state round-call ' '' "${3:-0}"
    wait_for_picture "$1" "${kStoryFight[@]}"
}
# watch_scene_until_fight <what the fight is> <mark> <pictures kept>: a story scene runs on by
# itself, decide pressed only on the pages the program's log shows waiting, and a picture is kept
# on every look until the round call (the last <pictures kept> of them as "scene-<n>.png"); then the
# fight's HUD (fight.png). The log must show the scene's fighters taking their scene actions before
# the round call (else no scene played).
watch_scene_until_fight() {
    local what="$1" mark="$2" kept="$3" scene
    decide_through_scene fight "$mark" "$kept"
    scene=$(log_since "$mark" | grep -E '^(scene|state) ')
    grep -q '^scene [0-9]* action ' <<<"$scene" || fail "$what was called without a scene:"$'\n'"$scene"
    echo "$what was called ($(grep -m 1 '^state round-call ' <<<"$scene")) after $(grep -c '^scene [0-9]* action ' <<<"$scene") scene actions"
}
