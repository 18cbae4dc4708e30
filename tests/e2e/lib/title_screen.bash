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
