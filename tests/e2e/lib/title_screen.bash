# Sourced by the end-to-end scripts that go through the title: how its menu looks on screen.

readonly kGold="232 208 112"
# The highlight bar of item row (0 to 11) at its right end, where it lies only once the menu has
# slid in (the menu shows 160 pixels further left while the title waits for a key).
chosen() { echo "596 $((220 + 20 * $1)) $kGold"; }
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
            # The menu takes keys a few frames after it has slid in.
            sleep 0.5
            cp "$work/shot.png" "$work/title-menu.png"
            return 0
        fi
        if matches "${kOpening[@]}" || matches "436 220 $kGold"; then
            press z
            sleep 1
        else
            sleep 0.2
        fi
    done
    fail "the title menu did not appear"
}

# The pause menu over the curtain (its heading in a gold frame above the rows) and the shared
# message window (messages and questions, such as the replay question after a recorded fight).
readonly kPauseMenu=("193 160 $kGold" "446 160 $kGold")
readonly kDialog=("201 240 $kGold" "438 240 $kGold")
# Pauses the fight: Esc until the pause menu shows. The fight takes no pause during its round call,
# which a loaded machine can stretch, so a press that brought nothing is repeated.
pause_fight() {
    local deadline=$((SECONDS + 60)) wait_until
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the pause menu:"$'\n'"$(cat "$log")"
        press Escape
        wait_until=$((SECONDS + 4))
        while ((SECONDS < wait_until)); do
            if shot && matches "${kPauseMenu[@]}"; then
                cp "$work/shot.png" "$work/pause-menu.png"
                # The menu takes keys a few frames after it has opened.
                sleep 0.3
                return 0
            fi
            sleep 0.1
        done
    done
    fail "the pause menu did not appear; last colours: $(pixels "${kPauseMenu[@]}" | tr '\n' ';')"
}
# Leaves the fight by the pause menu's row <rows> below the first; with "ask", a recorded match
# asks about its replay first, which the first answer, No, leaves unsaved.
leave_fight_by_pause_row() {
    pause_fight
    local _
    for _ in $(seq 1 "$1"); do press Down; done
    press z
    if [[ "${2:-}" == ask ]]; then
        wait_for_picture replay-question "${kDialog[@]}"
        press z
    fi
}
