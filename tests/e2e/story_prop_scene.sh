#!/usr/bin/env bash
# End to end: the scene before the first fight of Dorrick's story, as a player watches it. Down four
# times from Vantor on the one-player select chooses Dorrick, decide twice starts his story, and its
# scene plays by itself (a picture is kept every tenth of a second or so, decide only now and then):
# Hestra drops in, lies down on the scenario's prop, which carries her lying across the stage, gets
# up and comes back in until the fight is called. In the kept pictures she is seen lying (a run of
# her blue along the floor, far wider than she stands) at two places far apart. The pause menu's
# "Title" ends the stage and Quit the program with status 0.
#
#   story_prop_scene.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: story_prop_scene.sh <program folder>}" && pwd)"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

readonly kChosenRow="413 230 $kGold"
readonly kModeTitle="430 37 $kGold"
readonly kOptionPanel="225 240 $kGold"
readonly kVantorBody="150 300 44 42 72"
readonly kDorrickBody="150 300 63 65 115"
# Hestra's blue, and the row just above the floor that her body lies along.
readonly kHestraBlue="49 82 198"
readonly kLyingRow=411
readonly kLyingWidth=30

# lying_places <picture>...: for each picture in turn, the left end of the widest run of Hestra's
# blue along the lying row when it is at least kLyingWidth wide (standing she covers about half of
# that), or "-". One reader takes that row of every picture: a reader a picture cost minutes on a
# loaded machine.
lying_places() {
    local num den picture rows=()
    read -r num den <<<"$picture_scale"
    for picture in "$@"; do
        rows+=("$picture[10000x1+0+$((kLyingRow * num / den))]")
    done
    convert "${rows[@]}" -depth 8 txt:- 2>/dev/null |
        python3 -c '
import re, sys
want = [int(v) for v in sys.argv[1].split()]
least = int(sys.argv[2])
places = []
def close():
    if places:
        print(places[-1][0] if places[-1][1] >= least else "-")
for line in sys.stdin:
    if line.startswith("#"):
        close()
        places.append([0, 0])
        run, run_at = 0, 0
        continue
    m = re.match(r"(\d+),\d+: \((\d+),(\d+),(\d+)", line)
    if not m:
        continue
    x, colour = int(m.group(1)), [int(m.group(i)) for i in (2, 3, 4)]
    if all(abs(c - w) <= 12 for c, w in zip(colour, want)):
        run_at = x if run == 0 else run_at
        run += 1
        if run > places[-1][1]:
            places[-1] = [run_at, run]
    else:
        run = 0
close()
' "$kHestraBlue" "$((kLyingWidth * num / den))"
}

start_program
to_title_menu
press z
wait_for_picture select "$kVantorBody" "$kChosenRow" "$kModeTitle"
step Down select-quessa "$kChosenRow" "$kModeTitle"
step Down select-lirrow "$kChosenRow" "$kModeTitle"
step Down select-nimbel "$kChosenRow" "$kModeTitle"
step Down select-dorrick "$kDorrickBody" "$kChosenRow" "$kModeTitle"
step z options "$kOptionPanel"
press z

watch_scene_until_fight "the fight of Dorrick's story" 600 40

first="" last=""
while read -r at; do
    [[ "$at" != "-" ]] || continue
    [[ -n "$first" ]] || first="$at"
    last="$at"
done < <(lying_places "$work"/scene-*.png)
[[ -n "$first" ]] || fail "Hestra was never seen lying on her prop"
((last - first > 100 || first - last > 100)) ||
    fail "Hestra lay only between x $first and $last: her prop did not carry her"

leave_fight_by_pause_row 3 ask
wait_for_picture title-after "$(chosen 0)"
step Escape title-quit-after "$(chosen 11)"
press z
expect_clean_exit "decide on Quit"

echo "Hestra lay on the scenario's prop from x $first to x $last, and the scene played through to the fight"
exit 0
