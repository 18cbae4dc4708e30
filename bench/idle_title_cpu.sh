#!/usr/bin/env bash
# The processor time the game takes while it idles on its front screens: the real program on a
# virtual display of its own (software OpenGL, as a machine without a graphics driver has, with two
# rasteriser threads unless LP_NUM_THREADS says otherwise), left alone on each screen for a while
# and then sampled for a few seconds: the title waiting for a key after its opening, the title
# menu, and every screen the title menu opens that a player can leave open: the options, the
# character select, the scenario select, the profiles, the replays, the records, the music room and
# the network menu. Prints the cores each kept busy on average, split into Mesa's rasteriser
# threads and the program's own (game, render and helper threads). The target for every idle
# front screen is 0.3 core. Then checks that the title still moves (its backdrop drifts) and
# answers a key at once.
#
#   bench/idle_title_cpu.sh <folder of the skyvault program and its archives> [settle s] [sample s]
#
# Read the figures as ratios of one run: a loaded machine gives the program less time than it
# wants and the rasteriser's threads more waiting. SKYVAULT_E2E_KEEP=<folder> keeps a picture of
# each screen.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tests/e2e/lib/program.bash"
source "$here/../tests/e2e/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: idle_title_cpu.sh <program folder> [settle s] [sample s]}" && pwd)"
    export settle="${2:-10}" sample="${3:-8}" LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display
export ALSOFT_DRIVERS=null
ticks=$(getconf CLK_TCK)

# "<rasteriser ticks> <program ticks>" that the program's threads have used so far.
thread_ticks() {
    local task used raster=0 own=0
    for task in /proc/"$pid"/task/*; do
        used=$(awk '{ print $14 + $15 }' "$task/stat" 2>/dev/null) || continue
        if [[ "$(cat "$task/comm" 2>/dev/null)" == llvmpipe* ]]; then
            raster=$((raster + used))
        else
            own=$((own + used))
        fi
    done
    echo "$raster $own"
}
# measure <screen>: left alone for the settle time, then sampled.
measure() {
    local raster0 own0 raster1 own1
    sleep "$settle"
    read -r raster0 own0 < <(thread_ticks)
    sleep "$sample"
    read -r raster1 own1 < <(thread_ticks)
    kill -0 "$pid" 2>/dev/null || fail "the program ended on the $1"
    awk -v name="$1" -v r=$((raster1 - raster0)) -v o=$((own1 - own0)) -v t="$ticks" -v s="$sample" 'BEGIN {
        printf "%-16s %.2f cores (rasteriser %.2f, program %.2f)\n", name, (r + o) / t / s, r / t / s, o / t / s }'
    shot
    cp "$work/shot.png" "$work/idle-$1.png"
}

start_program
# The title waits for a key once its opening has played (its menu shows 160 pixels further left).
wait_for_picture title-waiting "436 220 $kGold"
measure title
# It keeps moving while it waits: its backdrop drifts (a few seconds make more than a pixel).
before=$(import -window "$wid" rgb:- 2>/dev/null | md5sum)
sleep 3
[[ "$(import -window "$wid" rgb:- 2>/dev/null | md5sum)" != "$before" ]] || fail "the idle title stood still"

to_title_menu
measure title-menu
# A key shows at once: the highlight moves on the next pictures.
step Down menu-answers "$(chosen 1)"
row=1
# open <row> <name> <points...>: from the title menu's highlighted row to <row>, decide, and waits
# for the screen that it opens.
open() {
    local to="$1" name="$2"
    shift 2
    if ((to != row)); then
        if (((to - row + 12) % 12 <= 6)); then move_menu Down "$row" "$to" "to-$name"; else move_menu Up "$row" "$to" "to-$name"; fi
    fi
    row=$to
    step z "$name" "$@"
}
# back <key>: cancel (or Esc) until the title menu shows its row again (a press on the title menu
# itself would move its highlight to Quit, so the next press waits for a while).
back() {
    local attempt
    for attempt in 1 2 3; do
        press "$1"
        shows_within 10 "$(chosen "$row")" && return 0
    done
    fail "the title menu did not come back from row $row"
}
# The screens as the end-to-end scripts find them: each its gold frames or heading.
open 10 options "21 240 $kGold" "618 240 $kGold"
measure options
back x
open 2 character-select "${kSelect[@]}"
measure select
back x
open 0 scenario-select "413 230 $kGold" "430 37 $kGold"
measure scenario-select
back x
open 9 profiles "49 52 $kGold" "353 200 $kGold"
measure profiles
back x
open 6 replays "41 250 $kGold" "598 250 $kGold"
measure replays
back Escape
open 8 records "${kResultPanel[@]}" "$kRecordsCaption"
measure records
back x
open 7 music-room "41 300 $kGold" "598 300 $kGold"
measure music-room
back x
open 4 network "353 120 $kGold" "638 120 $kGold"
measure network
back Escape
kill "$pid" 2>/dev/null
exit 0
