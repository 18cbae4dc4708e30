# Sourced by the end-to-end scripts that go through the title: how its menu looks on screen.

readonly kGold="232 208 112"
# The one-player select (story and arcade): the frame of the chosen row, the mode's title, the
# level and deck panel, and Vantor's stand picture (its body) where the cursor starts.
readonly kChosenRow="413 230 $kGold"
readonly kModeTitle="430 37 $kGold"
readonly kOptionPanel="225 240 $kGold"
readonly kVantorBody="150 300 48 48 64"
# The highlight bar of item row (0 to 11) at its right end, where it lies only once the menu has
# slid in (the menu shows 160 pixels further left while the title waits for a key).
chosen() { echo "596 $((220 + 20 * $1)) $kGold"; }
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
# only on those two screens, never on the menu itself, so no item is chosen by accident.
readonly kOpening=("10 10 8 16 48" "630 10 8 16 48")
to_title_menu() {
    local deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the title menu:"$'\n'"$(cat "$log")"
        shot
        if matches "$(chosen 0)"; then
            # The menu takes keys once it has been shown 16 frames, which a loaded machine can
            # stretch past any fixed pause; the title moves every frame (its hill sways), so 18 new
            # pictures are at least as many frames.
            local pictures
            for pictures in 3 6 9 12 15 18; do
                wait_for_frames
            done
            cp "$work/shot.png" "$work/title-menu.png"
            return 0
        fi
        if matches "${kOpening[@]}"; then
            press z
            sleep 1
        elif matches "436 220 $kGold"; then
            press z
            # The menu slides in from there: its highlight passes the waiting place on its way,
            # and on a loaded machine the slide can outlast a second; decide on the sliding menu
            # would choose its first row. Another decide only when the title still waits.
            local waits_until=$((SECONDS + 10))
            while ((SECONDS < waits_until)) && shot && matches "436 220 $kGold"; do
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
            if shot && matches "$@"; then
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
    until shot && matches "${kDialog[@]}" && ! matches "$kYesChosen" && ! matches "$kNoChosen"; do
        ((SECONDS < deadline)) || fail "no notice after saving the replay"
        kill -0 "$pid" 2>/dev/null || fail "the program ended while saving the replay:"$'\n'"$(cat "$log")"
        sleep 0.1
    done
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
    step z fight "${kFight[@]}"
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
    local from="$1" id seen candidate=-1 deadline=$((SECONDS + 60))
    press Right
    while ((SECONDS < deadline)); do
        if shot; then
            seen=-1
            for id in $(seq 0 20); do
                ((id == from)) && continue
                if matches "${kSelect[@]}" "$(card_of "$id")"; then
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

# A story battle has begun: both life bars at the top and 1P's row of spell-card orbs under the
# stage.
readonly kStoryFight=("100 35 224 194 60" "540 35 224 194 60" "30 456 64 160 240")
# watch_scene_until_fight <what the fight is> <pictures kept> <looks between decides>: a story
# scene runs on by itself while decide is pressed now and then (for the stage title and the
# dialogue's pages); a picture is kept on every look until the fight is called (fight.png), within
# four minutes, after twenty looks at least (else no scene played).
watch_scene_until_fight() {
    local what="$1" kept="$2" every="$3" deadline=$((SECONDS + 240)) looks=0
    until shot && matches "${kStoryFight[@]}"; do
        cp "$work/shot.png" "$work/scene-$(printf '%03d' $((looks % kept))).png"
        ((SECONDS < deadline)) || fail "$what was not called; last colours: $(colours_of "${kStoryFight[@]}")"
        kill -0 "$pid" 2>/dev/null || fail "the program ended in the scene:"$'\n'"$(cat "$log")"
        ((looks++ % every == 0)) && press z
        sleep 0.1
    done
    cp "$work/shot.png" "$work/fight.png"
    ((looks >= 20)) || fail "the fight was called after only $looks looks: no scene played"
}
