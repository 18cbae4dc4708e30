#!/usr/bin/env bash
# End to end: the real program on a virtual X display (Xvfb), as a player starts it. It must open
# its 640 x 480 window with its caption, show the logo from the stand-in data, play the opening
# (a picture that keeps changing) and fade to the title backdrop, refuse a second instance
# (status 1), and end with status 0 when the window is closed with Alt+F4; started again, quick
# taps of Z (decide), Esc (to Quit) and Z at the title end it with status 0; with its logo
# picture damaged in the archive it names that picture in its log and still reaches the title;
# without its data archives it must fail with a clear message instead.
#
#   boot_to_title.sh <folder of the skyvault program and its archives>
#
# Skips (status 77) when the X tools are missing on a developer machine; fails on CI (CI=true).
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    bin_dir="$(cd "${1:?usage: boot_to_title.sh <program folder>}" && pwd)"
    prepare_scratch_copy "$bin_dir"
    mkdir -p "$work/nodata"
    cp "$bin_dir/skyvault" "$work/nodata/"
    # A copy whose logo picture is damaged inside its archive (the data kit lists where it lies).
    datakit="$bin_dir/../tools/datakit/datakit"
    if [[ -x "$datakit" ]]; then
        mkdir -p "$work/damaged"
        cp "$bin_dir/skyvault" "$bin_dir"/varno[abc].dat "$work/damaged/"
        for archive in "$work/damaged"/varno[abc].dat; do
            read -r offset _ < <("$datakit" --list "$archive" | awk '$3 == "data/scene/logo/0000.cv2" { print $1, $2 }')
            [[ -n "$offset" ]] || continue
            head -c 64 /dev/zero | tr '\0' '\377' | dd of="$archive" bs=1 seek="$offset" conv=notrunc status=none
        done
    fi
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
enter_display

# The title's backdrop: the night sky at the top and the green hill.
readonly kTitle=("4 4 16 32 80" "620 4 16 32 80" "200 460 47 106 48")
# At the title: decide shows the menu, Esc moves to Quit (its gold bar), decide quits. The menu
# slides in over 16 frames and takes keys only then: its first row's bar is looked for at its last
# pixel, where it lies only once the menu has slid in.
quit_from_title() {
    step z "$1-menu" "599 220 232 208 112"
    step Escape "$1" "599 440 232 208 112"
    press z
    expect_clean_exit "$2"
}

# The logo (at full brightness or in its fades): the gold bar under the arch and the sky gradient
# of the data kit's logo picture. It shows a few seconds (180 frames at least, longer while the
# system's resources load) and the opening after it some ten seconds of the clock: both are watched
# on a row of their own besides the screenshots, which a loaded machine takes seconds apart (the
# bar runs 460 pixels along row 306, the opening's dusk sky the whole width of row 10 but for its
# stars). The logo's watcher is started before the program and finds its window by its caption: one
# started once the script had found the window began reading after the logo had gone on a loaded
# machine (the window's search, its focus and the watcher's own start took longer than the logo).
readonly kLogo=("320 306 232 208 112" "10 10 10 27 66" "320 400 49 104 170")
readonly kOpeningSky=("10 10 8 16 48" "630 10 8 16 48")
watch_window="caption:Skyvault Ver1.10(beta)" start_row_watch logo-bar 306 232 208 112 400
watch_window="caption:Skyvault Ver1.10(beta)" start_row_watch opening-sky 10 8 16 48 300
start_program
geometry="$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')"
[[ "$geometry" == "640x480" ]] || fail "the window is $geometry, not 640x480"
# seen_on <watcher> <picture name> <points...>: true once the watcher has seen its row or a
# screenshot shows the picture at any brightness from a third up (kept as "<picture name>.png"),
# within a minute.
seen_on() {
    local watcher="$1" name="$2" deadline=$((SECONDS + 60))
    shift 2
    while ((SECONDS < deadline)); do
        [[ -s "$work/$watcher.txt" ]] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the $name:"$'\n'"$(cat "$log")"
        shot && matches_dimmed "$@" && cp "$work/shot.png" "$work/$name.png" && return 0
        sleep 0.05
    done
    return 1
}
seen_on logo-bar logo "${kLogo[@]}" || fail "the logo did not appear; the watcher: $(cat "$work/logo-bar-watch.log")"
# The logo fading out passes through the opening's colours at the top: the opening is looked for
# once the logo has gone, in the readings its watcher (started with the logo's, before the program:
# the opening plays some ten seconds of the clock, which a loaded machine spent before a watcher
# started after the logo had gone read the screen) made after that moment, or in a screenshot.
wait_until_faded_out logo "${kLogo[@]}"
logo_gone=$EPOCHREALTIME
stop_row_watch logo-bar
opening_after=$(awk -v gone="$logo_gone" '$2 == "began" { printf "%.3f", gone - $3 }' "$work/opening-sky-watch.log")
opening_seen() { awk -v after="${opening_after:-0}" '$1 > after { found = 1 } END { exit !found }' "$work/opening-sky.txt"; }
# The opening plays over the title: its dusk sky fills in, then the picture keeps changing (stars,
# clouds, the rising sun, a turning gear, the name) from one screenshot to the next.
# Screenshots are taken until five different pictures have been seen, however few frames a second
# a loaded machine draws (an opening that stands still runs out the minute).
deadline=$((SECONDS + 60))
until opening_seen; do
    ((SECONDS < deadline)) || fail "the opening did not appear (looked for from $opening_after s of its watcher on); the watcher: $(cat "$work/opening-sky-watch.log") $(tr '\n' ';' <"$work/opening-sky.txt" | tail -c 400)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended before the opening:"$'\n'"$(cat "$log")"
    shot && matches_dimmed "${kOpeningSky[@]}" && cp "$work/shot.png" "$work/opening.png" && break
    sleep 0.05
done
stop_row_watch opening-sky
echo "the logo's bar was seen on its row $(wc -l <"$work/logo-bar.log") times, the opening's sky $(wc -l <"$work/opening-sky.log") times"
signatures=()
distinct=0
deadline=$((SECONDS + 60))
for ((i = 1; distinct < 5; ++i)); do
    ((SECONDS < deadline)) || fail "the opening stands still: $distinct different pictures in $((i - 1)) screenshots"
    sleep 0.3
    shot || continue
    cp "$work/shot.png" "$work/opening-$i.png"
    signatures+=("$(convert "$work/shot.png" -format '%#' info: 2>/dev/null)")
    distinct=$(printf '%s\n' "${signatures[@]}" | sort -u | wc -l)
done
# Then the title's backdrop.
wait_for_picture title "${kTitle[@]}"

# A second instance ends at once with status 1.
timeout 20 ./skyvault >"$work/second.log" 2>&1
second=$?
((second == 1)) || fail "a second instance ended with status $second:"$'\n'"$(cat "$work/second.log")"

# Alt+F4 on the focused window, through the X server's keyboard.
press alt+F4
expect_clean_exit "Alt+F4"

# Started again: quick taps (down and up within one frame) at the title end the program.
start_program
wait_for_picture title-again "${kTitle[@]}"
quit_from_title quit-chosen "quick taps of Z, Esc and Z"

# A damaged picture in the archives is named in the log, and the game goes on to its title.
if [[ -d "$work/damaged" ]]; then
    start_program damaged
    wait_for_picture title-damaged "${kTitle[@]}"
    grep -q '"data/scene/logo/0000.bmp" cannot be loaded: it is damaged' "$log" ||
        fail "the damaged logo picture was not reported:"$'\n'"$(cat "$log")"
    quit_from_title quit-chosen-damaged "quitting with damaged data"
fi

# Without its archives the program says so and fails; it never crashes (no dialog off screen).
cd "$work/nodata"
SDL_VIDEODRIVER=offscreen timeout 60 ./skyvault >"$work/nodata.log" 2>&1
status=$?
((status == 2)) || fail "without data the program ended with status $status:"$'\n'"$(cat "$work/nodata.log")"
grep -q "varnoa.dat" "$work/nodata.log" || fail "the message does not name the missing data:"$'\n'"$(cat "$work/nodata.log")"
sanitizer_report "$work/nodata.log" && fail "sanitizer report:"$'\n'"$(cat "$work/nodata.log")"

echo "logo, title, second instance, Alt+F4, quitting from the menu and missing data all behaved"
exit 0
