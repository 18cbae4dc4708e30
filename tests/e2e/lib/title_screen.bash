# Sourced by the end-to-end scripts that go through the title: how its menu looks on screen.

readonly kGold="232 208 112"
# The highlight bar of item row (0 to 11) at its right end, where it lies only once the menu has
# slid in (the menu shows 160 pixels further left while the title waits for a key).
chosen() { echo "596 $((220 + 20 * $1)) $kGold"; }
