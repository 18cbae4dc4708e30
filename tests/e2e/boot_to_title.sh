#!/usr/bin/env bash
# End to end: the real program on a virtual X display (Xvfb), as a player starts it. It must open
# its 640 x 480 window with its caption, show the logo from the stand-in data, play the opening
# (a picture that keeps changing) and fade to the title backdrop, refuse a second instance
# (status 1), and end with status 0 when the window is closed with Alt+F4; started again, a quick
# tap of Esc at the title ends it with status 0; with its logo picture damaged in the archive it
# names that picture in its log and still reaches the title; without its data archives it must
# fail with a clear message instead.
#
#   boot_to_title.sh <folder of the skyvault program and its archives>
#
# Skips (status 77) when the X tools are missing on a developer machine; fails on CI (CI=true).
set -uo pipefail

readonly kSkip=77

if [[ "${1:-}" == "--inner" ]]; then
    inner=1
    work="$2"
else
    inner=0
    bin_dir="$(cd "${1:?usage: boot_to_title.sh <program folder>}" && pwd)"
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ((!inner)); then
    missing=()
    for tool in Xvfb xdotool import convert; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        [[ "${CI:-}" == "true" ]] && fail "missing ${missing[*]} (scripts/packages.txt lists them)"
        echo "skipped: missing ${missing[*]} (install xvfb xauth xdotool imagemagick)"
        exit $kSkip
    fi
    [[ -x "$bin_dir/skyvault" ]] || fail "no program in $bin_dir"

    # A scratch copy of the program and its data, so that its saved files, its instance lock
    # (in XDG_RUNTIME_DIR) and its sound-server lookup stay inside the test.
    work="$(mktemp -d "${TMPDIR:-/tmp}/skyvault-e2e.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/game" "$work/runtime" "$work/nodata"
    chmod 700 "$work/runtime"
    cp "$bin_dir/skyvault" "$bin_dir"/varno[abc].dat "$work/game/" || fail "cannot copy the program"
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

    source "$(dirname "$0")/lib/virtual_display.bash"
    run_on_virtual_display "$0" --inner "$work"
    status=$?
    if ((status != 0)) && [[ -n "${SKYVAULT_E2E_KEEP:-}" ]]; then
        mkdir -p "$SKYVAULT_E2E_KEEP" && cp "$work"/*.png "$work"/*.log "$SKYVAULT_E2E_KEEP/" 2>/dev/null
    fi
    exit $status
fi

# ---- Inside the virtual display ----
export XDG_RUNTIME_DIR="$work/runtime"
# Under AddressSanitizer: leaks that system libraries keep until exit are not the program's.
lsan_supp="$(cd "$(dirname "$0")/../../scripts" && pwd)/lsan.supp"
export LSAN_OPTIONS="suppressions=$lsan_supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset SDL_VIDEODRIVER
log="$work/run.log"

sanitizer_report() { grep -E "Sanitizer|runtime error:" "$1" >/dev/null 2>&1; }

# Window-relative screenshot, and the colours of points "x y ..." of it as one "r g b" line each.
shot() { import -window "$wid" "$work/shot.png" 2>/dev/null; }
pixels() {
    local format="" p
    for p in "$@"; do
        read -r x y _ <<<"$p"
        format+="%[fx:round(255*p{$x,$y}.r)] %[fx:round(255*p{$x,$y}.g)] %[fx:round(255*p{$x,$y}.b)]\n"
    done
    convert "$work/shot.png" -format "$format" info: 2>/dev/null
}
# True when every "x y r g b" point of the screenshot is within 12 of its colour.
matches() {
    local got want i d
    mapfile -t got < <(pixels "$@")
    ((${#got[@]} == $#)) || return 1
    for i in $(seq 0 $(($# - 1))); do
        local point=("${@:i+1:1}")
        read -r _ _ r g b <<<"${point[0]}"
        want=($r $g $b)
        local have=(${got[i]})
        for c in 0 1 2; do
            d=$((have[c] - want[c]))
            ((d < 0)) && d=$((-d))
            ((d <= 12)) || return 1
        done
    done
}
# Waits (up to 60 s) until the window shows the picture described by the points.
wait_for_picture() {
    local name="$1"
    shift
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for the $name (see below)"$'\n'"$(cat "$log")"
        if shot && matches "$@"; then
            cp "$work/shot.png" "$work/$name.png"
            return 0
        fi
        sleep 0.05
    done
    cp "$work/shot.png" "$work/$name-timeout.png" 2>/dev/null
    fail "the $name did not appear; last colours: $(pixels "$@" | tr '\n' ';')"
}

# Starts the program in its folder (game, or the one given) and finds its window: sets pid and wid.
start_program() {
    cd "$work/${1:-game}"
    ./skyvault >"$log" 2>&1 &
    pid=$!
    wid=""
    for _ in $(seq 1 600); do
        wid="$(xdotool search --name '^Skyvault Ver1\.10\(beta\)$' 2>/dev/null | head -n 1)"
        [[ -n "$wid" ]] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared:"$'\n'"$(cat "$log")"
        sleep 0.1
    done
    [[ -n "$wid" ]] || fail "no window with the caption \"Skyvault Ver1.10(beta)\""
}
# Waits (up to 60 s) for the program to end after "$1", which must end it with status 0.
expect_clean_exit() {
    for _ in $(seq 1 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        fail "the program did not end after $1"
    fi
    wait "$pid"
    local status=$?
    pid=""
    ((status == 0)) || fail "after $1 the program ended with status $status:"$'\n'"$(cat "$log")"
    sanitizer_report "$log" && fail "sanitizer report:"$'\n'"$(cat "$log")"
}
# The title's backdrop layers: the gold frame and the green hill.
readonly kTitle=("4 4 239 214 115" "320 400 47 106 48" "636 240 239 214 115")

pid=""
# Whatever happens below, the program does not outlive the test.
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null' EXIT
start_program
geometry="$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')"
[[ "$geometry" == "640x480" ]] || fail "the window is $geometry, not 640x480"

# The logo at full brightness (after its fade-in): the gold bar under the arch and the sky
# gradient of the data kit's logo picture.
wait_for_picture logo "320 306 232 208 112" "10 10 10 27 66" "320 400 49 104 170"
# The opening plays over the title: its dusk sky fills in, then the picture keeps changing (stars,
# clouds, the rising sun, a turning gear, the name) from one screenshot to the next.
wait_for_picture opening "10 10 8 16 48" "630 10 8 16 48"
signatures=()
for i in 1 2 3 4 5 6; do
    sleep 0.7
    shot
    cp "$work/shot.png" "$work/opening-$i.png"
    signatures+=("$(convert "$work/shot.png" -format '%#' info: 2>/dev/null)")
done
distinct=$(printf '%s\n' "${signatures[@]}" | sort -u | wc -l)
((distinct >= 5)) || fail "the opening stands still: $distinct different pictures in 6 screenshots"
# Then the title's backdrop.
wait_for_picture title "${kTitle[@]}"

# A second instance ends at once with status 1.
timeout 20 ./skyvault >"$work/second.log" 2>&1
second=$?
((second == 1)) || fail "a second instance ended with status $second:"$'\n'"$(cat "$work/second.log")"

# Alt+F4 on the focused window, through the X server's keyboard.
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key --clearmodifiers alt+F4
expect_clean_exit "Alt+F4"

# Started again: a quick tap of Esc at the title (down and up within one frame) ends the program.
start_program
wait_for_picture title-again "${kTitle[@]}"
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key --clearmodifiers Escape
expect_clean_exit "a tap of Esc"

# A damaged picture in the archives is named in the log, and the game goes on to its title.
if [[ -d "$work/damaged" ]]; then
    start_program damaged
    wait_for_picture title-damaged "${kTitle[@]}"
    grep -q '"data/scene/logo/0000.bmp" cannot be loaded: it is damaged' "$log" ||
        fail "the damaged logo picture was not reported:"$'\n'"$(cat "$log")"
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    xdotool key --clearmodifiers Escape
    expect_clean_exit "a tap of Esc with damaged data"
fi

# Without its archives the program says so and fails; it never crashes (no dialog off screen).
cd "$work/nodata"
SDL_VIDEODRIVER=offscreen timeout 60 ./skyvault >"$work/nodata.log" 2>&1
status=$?
((status == 2)) || fail "without data the program ended with status $status:"$'\n'"$(cat "$work/nodata.log")"
grep -q "varnoa.dat" "$work/nodata.log" || fail "the message does not name the missing data:"$'\n'"$(cat "$work/nodata.log")"
sanitizer_report "$work/nodata.log" && fail "sanitizer report:"$'\n'"$(cat "$work/nodata.log")"

echo "logo, title, second instance, Alt+F4, a tap of Esc and missing data all behaved"
exit 0
