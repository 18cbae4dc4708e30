# Sourced by the end-to-end scripts: the steps they share to run the real program on a virtual
# display and watch its window. The script sets `work` (its scratch folder) before calling these.

source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.bash"

readonly kSkip=77

# The Python interpreter itself, found once for the whole run (the script inside the display takes
# it over): a version manager's "python3" is a shell script that looks the version up at each start,
# which takes seconds on a loaded machine, long enough for a watcher started just before a picture
# to begin reading the screen after it has gone.
if [[ -z "${SKYVAULT_E2E_PYTHON:-}" ]]; then
    SKYVAULT_E2E_PYTHON="$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null)"
    [[ -x "$SKYVAULT_E2E_PYTHON" ]] || SKYVAULT_E2E_PYTHON=python3
    export SKYVAULT_E2E_PYTHON
fi
python="$SKYVAULT_E2E_PYTHON"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Outside the display: skips (status 77) when the X tools are missing on a developer machine;
# fails on CI (CI=true).
require_x_tools() {
    local missing=() tool
    for tool in Xvfb xdotool convert python3; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        [[ "${CI:-}" == "true" ]] && fail "missing ${missing[*]} (scripts/packages.txt lists them)"
        echo "skipped: missing ${missing[*]} (install xvfb xauth xdotool imagemagick python3)"
        exit $kSkip
    fi
}

# copy_program <from> <to>: the program, its archives and the sibling program's data set with the
# "configexzq.ini" that names its folder, as the build writes them.
copy_program() {
    local from="$1" to="$2"
    mkdir -p "$to" &&
        cp "$from/skyvault" "$from"/varno[abc].dat "$from/configexzq.ini" "$to/" &&
        cp -r "$from/belto" "$to/" || fail "cannot copy the program from $from"
}

# Outside the display: a scratch copy of the program and its data in "$work/game", so that its
# saved files, its instance lock (in XDG_RUNTIME_DIR) and its sound-server lookup stay inside the
# test. Sets `work`; the folder goes when the script ends.
prepare_scratch_copy() {
    local bin_dir="$1"
    [[ -x "$bin_dir/skyvault" ]] || fail "no program in $bin_dir"
    work="$(mktemp -d "${TMPDIR:-/tmp}/skyvault-e2e.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    copy_program "$bin_dir" "$work/game"
}

# Outside the display: runs "$script --inner $work" on a display of its own; with
# SKYVAULT_E2E_KEEP set, keeps the screenshots and logs there, and with SKYVAULT_E2E_KEEP_EACH set
# (a whole list run at once), in a folder of that one named after the script.
run_inner() {
    local script="$1" status
    run_on_virtual_display "$script" --inner "$work"
    status=$?
    local keep="${SKYVAULT_E2E_KEEP:-}"
    [[ -n "${SKYVAULT_E2E_KEEP_EACH:-}" ]] && keep="$SKYVAULT_E2E_KEEP_EACH/$(basename "$script" .sh)"
    if [[ -n "$keep" ]]; then
        mkdir -p "$keep" && cp "$work"/*.png "$work"/*.log "$keep/" 2>/dev/null
    fi
    return $status
}

# ---- Inside the virtual display ----

# The program's environment; the program never outlives the script.
enter_display() {
    export XDG_RUNTIME_DIR="$work/runtime"
    # Under AddressSanitizer: leaks that system libraries keep until exit are not the program's.
    local lsan_supp
    lsan_supp="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../scripts" && pwd)/lsan.supp"
    export LSAN_OPTIONS="suppressions=$lsan_supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    unset SDL_VIDEODRIVER
    log="$work/run.log"
    # The battle's frames, a line a second (battle_seconds); a script may name another log.
    export SKYVAULT_STATE_DIGEST_LOG="$work/digest.log"
    pid=""
    trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null' EXIT
    start_window_reader
}

# One reader of the display for the whole script (lib/window_reader.py): a screenshot then costs a
# request, not two program starts, so a script that waits for a picture leaves the machine to the
# program it watches. It ends when the script does (its input closes).
window_reader_program="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/window_reader.py"
start_window_reader() {
    coproc WINDOW_READER { exec "$python" "$window_reader_program"; }
    reader_pid=$WINDOW_READER_PID
}
# ask_reader <request...>: its one-line answer in reader_answer; false when the reader cannot
# answer. A reader that has ended is started again, saying how it ended, so that a lost reader
# does not leave the rest of the script blind (waiting for pictures it can no longer see). Each
# request is tagged with a number of its own and its answer is the line that carries it: an answer
# that came after its request was given up on (a minute on a loaded machine) is passed over, never
# taken for the answer to a later request.
reader_requests=0
ask_reader() {
    reader_answer=""
    if ! kill -0 "${reader_pid:-}" 2>/dev/null; then
        wait "${reader_pid:-}" 2>/dev/null
        echo "the screen reader had ended (status $?): starting it again" >&2
        start_window_reader
    fi
    local tag="#$((++reader_requests))" line
    { printf '%s %s\n' "$tag" "$*" >&"${WINDOW_READER[1]}"; } 2>/dev/null || return 1
    while IFS= read -r -t 60 line <&"${WINDOW_READER[0]}"; do
        if [[ "$line" == "$tag "* ]]; then
            reader_answer="${line#"$tag "}"
            return 0
        fi
    done
    echo "the screen reader gave no answer to \"$*\" within a minute" >&2
    return 1
}

# start_row_watch <name> <y> <r> <g> <b> <least>: a watcher of the display reads the window's row
# y alone about a hundred times a second and writes to "$work/<name>.txt", for each reading in which
# the colour runs at least <least> pixels along the row, the seconds since it began and the run's
# left end (y and least on the 640 x 480 picture; the left end as the screen shows it). It sees what
# is on screen for less time than a loaded machine's screenshots take. start_rows_watch <name>
# <top> <bottom> <step> <r> <g> <b> <least> watches every step-th row from top to bottom the same
# way, each line naming its row. Either returns once the watcher reads the screen (a watcher takes a
# moment to start, more on a loaded machine). stop_row_watch <name> ends either and keeps its
# readings as "<name>.log" beside the pictures. With watch_window set to "caption:<text>" instead,
# the watcher finds the program's window by its caption itself, so that one started before the
# program reads its window from its first pictures.
declare -A row_watchers=()
start_row_watch() { start_rows_watch "$1" "$2" "$2" 1 "${@:3}"; }
start_rows_watch() {
    local name="$1" top="$2" bottom="$3" step="$4" r="$5" g="$6" b="$7" least="$8" num den
    read -r num den <<<"$picture_scale"
    "$python" "$window_reader_program" --watch-rows "${watch_window:-$wid}" $((top * num / den)) $((bottom * num / den)) \
        $((step * num / den)) "$r" "$g" "$b" $((least * num / den)) >"$work/$name.txt" 2>"$work/$name-watch.log" &
    row_watchers[$name]=$!
    local deadline=$((SECONDS + 60))
    until grep -q ' reading$' "$work/$name-watch.log" 2>/dev/null; do
        kill -0 "${row_watchers[$name]}" 2>/dev/null || fail "the $name watcher ended: $(cat "$work/$name-watch.log")"
        ((SECONDS < deadline)) || fail "the $name watcher did not start reading within a minute"
        sleep 0.02
    done
}
stop_row_watch() {
    local name="$1"
    kill "${row_watchers[$name]}" 2>/dev/null
    wait "${row_watchers[$name]}" 2>/dev/null
    cp "$work/$name.txt" "$work/$name.log"
}

sanitizer_report() { grep -E "Sanitizer|runtime error:" "$1" >/dev/null 2>&1; }

# Window-relative screenshot, and the colours of points "x y ..." of it as one "r g b" line each.
# Points are given on the game's 640 x 480 picture; a script that shows it scaled (full screen)
# sets picture_scale to the factor as "numerator denominator".
picture_scale="1 1"
# The screenshot is "$work/shot.png"; the colours are read from the same picture, held by the reader.
shot() { ask_reader grab "$wid" "$work/shot.png" && [[ "$reader_answer" == ok ]]; }
# A loop that waits for a picture looks at the window without writing it (look; the colours are
# read from it as from a shot) and writes the picture it stops on to "$work/shot.png" (keep_look):
# a PNG written twenty times a second took half a core, and six runs at once on two cores left
# their programs a frame or two a second.
look() { ask_reader look "$wid" && [[ "$reader_answer" == ok ]]; }
keep_look() { ask_reader save "$work/shot.png" && [[ "$reader_answer" == ok ]]; }
pixels() {
    local points=() p x y num den
    read -r num den <<<"$picture_scale"
    for p in "$@"; do
        read -r x y _ <<<"$p"
        points+=($((x * num / den)) $((y * num / den)))
    done
    ask_reader pixels "${points[@]}" && [[ "$reader_answer" != fail* ]] && tr '|' '\n' <<<"$reader_answer"
}
# The colours of the points on one line, "r g b;r g b;...", for a failure's message. (Bash gives
# the reader's pipes to a command substitution but not to a pipeline inside one: `$(pixels | tr)`
# would always print nothing.)
colours_of() {
    local got
    mapfile -t got < <(pixels "$@")
    local IFS=';'
    echo "${got[*]}"
}
# near_colour <"r g b"> <"r g b">: true when each channel of the two is within 12.
near_colour() {
    local a=($1) b=($2) c d
    for c in 0 1 2; do
        d=$((a[c] - b[c]))
        ((d < 0)) && d=$((-d))
        ((d <= 12)) || return 1
    done
}
# True when every "x y r g b" point of the screenshot is within 12 of its colour.
matches() {
    local got want i d c r g b
    mapfile -t got < <(pixels "$@")
    ((${#got[@]} == $#)) || return 1
    for ((i = 0; i < $#; ++i)); do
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
# True when the screenshot shows the points ("x y") all within 12 of the first one's colour: a panel
# that reads as one colour where something behind it could show through.
alike() {
    local got i c first
    mapfile -t got < <(pixels "$@")
    ((${#got[@]} == $#)) || return 1
    first=(${got[0]})
    for ((i = 1; i < $#; ++i)); do
        local have=(${got[i]})
        for c in 0 1 2; do
            local d=$((have[c] - first[c]))
            ((d < 0)) && d=$((-d))
            ((d <= 12)) || return 1
        done
    done
}
# colour_pixels <area> <r g b> [picture]: how many pixels of the area ("<width>x<height>+<x>+<y>")
# of the screenshot (or of the picture file given) have the colour (within 3 %).
colour_pixels() {
    local area="$1" colour="rgb($2,$3,$4)"
    convert "${5:-$work/shot.png}" -crop "$area" +repage -fuzz 3% -fill black +opaque "$colour" \
        -fill white -opaque "$colour" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}
# colour_row <area> <r g b>: true when some row of the area of the screenshot has the colour
# (within 3 %) all along it: a line that nothing drawn over it cuts.
colour_row() {
    local area="$1" colour="rgb($2,$3,$4)" whole
    whole=$(convert "$work/shot.png" -crop "$area" +repage -fuzz 3% -fill black +opaque "$colour" \
        -fill white -opaque "$colour" -scale "1x${area#*x}!" -format '%[fx:maxima.r == 1 ? 1 : 0]' info: 2>/dev/null)
    [[ "$whole" == 1 ]]
}
# True when the screenshot shows the points' colours all dimmed by one factor (from a third to full
# brightness), each within 12 of its dimmed colour: a picture caught while it fades in or out.
matches_dimmed() {
    local got i c k=-1 r g b
    mapfile -t got < <(pixels "$@")
    ((${#got[@]} == $#)) || return 1
    for ((i = 0; i < $#; ++i)); do
        local point=("${@:i+1:1}")
        read -r _ _ r g b <<<"${point[0]}"
        local want=($r $g $b) have=(${got[i]}) top=0
        for c in 1 2; do ((want[c] > want[top])) && top=$c; done
        # The factor in thousandths, from the brightest channel of the first point.
        if ((k < 0)); then
            ((want[top] > 0)) || return 1
            k=$((have[top] * 1000 / want[top]))
            ((k >= 330 && k <= 1060)) || return 1
        fi
        for c in 0 1 2; do
            local d=$((have[c] - want[c] * k / 1000))
            ((d < 0)) && d=$((-d))
            ((d <= 12)) || return 1
        done
    done
}
# wait_for_picture <name> <points...>: waits (up to 60 s) until the window shows the picture
# described by the points; keeps it as "$work/<name>.png". wait_until_gone: until it no longer
# shows it (kept as "<name>-gone.png").
wait_for_picture() { watch_screen shown "$@"; }
wait_until_gone() { watch_screen gone "$@"; }
# wait_for_faded_picture: as wait_for_picture, at any brightness from a third up (a picture that is
# on screen only for a moment, in a fade, which a loaded machine's slow screenshots can miss at full).
wait_for_faded_picture() { match=matches_dimmed watch_screen shown "$@"; }
# wait_until_faded_out: until the picture no longer shows at a third of its brightness or more.
wait_until_faded_out() { match=matches_dimmed watch_screen gone "$@"; }
watch_screen() {
    local want="$1" name="$2" seen
    shift 2
    local deadline=$((SECONDS + 60)) kept="$name" played last=-1 checked=-1
    [[ "$want" == gone ]] && kept="$name-gone"
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for the $kept (see below)"$'\n'"$(cat "$log")"
        if look; then
            "${match:-matches}" "$@" && seen=shown || seen=gone
            if [[ "$seen" == "$want" ]]; then
                keep_look
                cp "$work/shot.png" "$work/$kept.png"
                return 0
            fi
        fi
        # A minute of the clock once the program's log stands still: a picture that comes in over
        # frames (a fade) takes as long as a loaded machine takes to play them.
        if [[ -n "${SKYVAULT_STATE_DIGEST_LOG:-}" ]] && ((SECONDS != checked)); then
            checked=$SECONDS played=$(log_mark)
            ((played != last)) && last=$played deadline=$((SECONDS + 60))
        fi
        sleep 0.05
    done
    keep_look && cp "$work/shot.png" "$work/$kept-timeout.png" 2>/dev/null
    [[ "$want" == gone ]] && fail "the $name did not go"
    fail "the $name did not appear; last colours: $(colours_of "$@")"
}

# The seconds of battle frames the program has played: a line a second in the state digest log
# (SKYVAULT_STATE_DIGEST_LOG, "$work/digest.log" unless the script names another before it starts
# the program). A wait for what a fight does in its own time counts these, however slowly a loaded
# machine plays them.
battle_seconds() {
    local lines
    lines=$(grep -c '^frame ' "${SKYVAULT_STATE_DIGEST_LOG:?the script names no digest log}" 2>/dev/null)
    echo "${lines:-0}"
}

# The program's own record of what it played, in the same log: a line for each state a battle
# enters ("state round-call frame 290", "state fight frame 380": intro, round-call, fight,
# round-end, intermission, match-end, result, finished) and for each step of a story scene
# ("scene 2 picture <file> mode 0", "scene 23 page Stage 1", "scene 87 picture in <file>",
# "scene 124 key decide", "scene 154 portrait in <name>", "scene 291 picture gone <file>", the
# frame counted from the scene's start). What shows only for a while (a stage's title picture, a scene's steps, the fight's call)
# is read from these lines, which a loaded machine's screenshots, seconds apart, can miss.
# log_mark: the number of lines the log holds now; log_since <mark>: the lines written after them.
log_mark() {
    local lines
    lines=$(wc -l <"${SKYVAULT_STATE_DIGEST_LOG:?the script names no digest log}" 2>/dev/null)
    echo "${lines:-0}"
}
log_since() { tail -n +"$(($1 + 1))" "${SKYVAULT_STATE_DIGEST_LOG:?the script names no digest log}" 2>/dev/null; }
# wait_for_log <mark> <what> <regex>: waits until a line written since the mark matches the
# (extended) regex, as long as the program goes on writing its log (two minutes without a new line,
# or the program ending, fail the script with <what> and the lines since the mark).
wait_for_log() {
    local mark="$1" what="$2" pattern="$3" lines last=-1 deadline=$((SECONDS + 120))
    until log_since "$mark" | grep -Eq "$pattern"; do
        lines=$(log_mark)
        ((lines != last)) && last=$lines deadline=$((SECONDS + 120))
        ((SECONDS < deadline)) || fail "$what: the program wrote nothing more to its log; since the mark:"$'\n'"$(log_since "$mark" | grep -v '^frame ' | tail -n 20)"
        kill -0 "$pid" 2>/dev/null || fail "the program ended before $what:"$'\n'"$(cat "$log")"
        sleep 0.1
    done
}

# Waits until the program has played the seconds of battle frames given from now (a program that
# stops playing, two minutes without a second of battle, fails the script).
wait_battle_seconds() {
    local until=$(($(battle_seconds) + $1)) deadline=$((SECONDS + 120)) played last=-1
    while played=$(battle_seconds) && ((played < until)); do
        ((played != last)) && last=$played deadline=$((SECONDS + 120))
        ((SECONDS < deadline)) || fail "the battle stood still"
        kill -0 "$pid" 2>/dev/null || fail "the program ended during the battle:"$'\n'"$(cat "$log")"
        sleep 0.1
    done
}
# hold_for_battle_seconds <key> <seconds>: holds the key down for that many seconds of battle
# frames (a walk that goes as far however slowly a loaded machine plays them).
hold_for_battle_seconds() {
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    xdotool keydown "$1"
    wait_battle_seconds "$2"
    xdotool keyup "$1"
}
# True when the window shows the picture within the seconds of battle frames given from now; as
# wait_battle_seconds, two minutes without a second of battle end the wait.
shows_within_battle_seconds() {
    local until=$(($(battle_seconds) + $1)) deadline=$((SECONDS + 120)) played last=-1
    shift
    while played=$(battle_seconds) && ((played < until && SECONDS < deadline)); do
        ((played != last)) && last=$played deadline=$((SECONDS + 120))
        look && matches "$@" && keep_look && return 0
        sleep 0.1
    done
    keep_look
    return 1
}

# wait_for_picture_after_battle <name> <points...>: as wait_for_picture for a picture that follows a
# battle (a played-back match's end), waiting as long as the program goes on playing battle frames
# (the state digest log's lines), however slowly a loaded machine plays them; a minute once they
# stop.
wait_for_picture_after_battle() {
    local name="$1" played last=-1 deadline=$((SECONDS + 60))
    shift
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for the $name (see below)"$'\n'"$(cat "$log")"
        if look && matches "$@"; then
            keep_look
            cp "$work/shot.png" "$work/$name.png"
            return 0
        fi
        played=$(log_mark)
        ((played != last)) && last=$played deadline=$((SECONDS + 60))
        sleep 0.1
    done
    keep_look && cp "$work/shot.png" "$work/$name-timeout.png" 2>/dev/null
    fail "the $name did not appear; last colours: $(colours_of "$@")"
}
# True when the window shows the picture within the seconds given.
shows_within() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        look && matches "$@" && keep_look && return 0
        sleep 0.1
    done
    keep_look
    return 1
}
# On a screen that moves all the time: waits until the window has shown three new pictures, so the
# program has read its keys at least once since this was called; up to two minutes for each (a
# loaded machine can leave the program without a turn for seconds), the window standing still
# that long fails the script.
wait_for_frames() {
    local before now deadline i
    ask_reader digest "$wid"
    before="$reader_answer"
    for i in 1 2 3; do
        deadline=$((SECONDS + 120))
        while :; do
            ((SECONDS < deadline)) || fail "the window stood still"
            ask_reader digest "$wid"
            now="$reader_answer"
            [[ "$now" != "$before" ]] && break
            sleep 0.02
        done
        before="$now"
    done
}

# Starts the program in its folder (game, or the one given) and finds its window (its own, when
# several programs share the display): sets pid and wid.
start_program() {
    cd "$work/${1:-game}"
    local attempt
    for attempt in 1 2 3; do
        launch_program && break
        start_again_without_display "$attempt" program "$log"
    done
    program_started=1
    # The keyboard goes to the window from the start (there is no window manager to give it).
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
}
# start_again_without_display <attempt> <what> <its log>: after a program ended at once for want
# of a display. On a loaded machine the display can refuse a connection now and then while it
# answers others: returns (to start the program again) while the display still answers, up to the
# third attempt. A display that does not answer is lost: before the first program's window the
# script starts again on a new one (nothing has happened on this one yet); later it fails.
start_again_without_display() {
    local attempt="$1" what="$2" program_log="$3"
    if ((attempt < 3)) && xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "the $what found no display on $DISPLAY, which still answers: starting it again" >&2
        sleep 1
        return 0
    fi
    if [[ -z "${program_started:-}" ]]; then
        echo "the display $DISPLAY was lost before the $what's first window:" \
            "$(ls /tmp/.X11-unix 2>&1 | tr '\n' ' ')" >&2
        exit "$kDisplayLost"
    fi
    fail "the $what ended before its window appeared:"$'\n'"$(cat "$program_log")"
}
# One start of the program, waiting for its window: sets pid and wid. False when the program ended
# at once for want of a display; any other early end or a window that never shows fails the script.
launch_program() {
    ./skyvault >"$log" 2>&1 &
    pid=$!
    wid=""
    for _ in $(seq 1 600); do
        wid="$(xdotool search --all --pid "$pid" --name '^Skyvault Ver1\.10\(beta\)$' 2>/dev/null | head -n 1)"
        [[ -n "$wid" ]] && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            grep -q 'needs a display' "$log" && return 1
            fail "the program ended before its window appeared:"$'\n'"$(cat "$log")"
        fi
        sleep 0.1
    done
    fail "no window with the caption \"Skyvault Ver1.10(beta)\""
}
# Quick taps of keys (xdotool names) on the focused window, through the X server's keyboard, a
# few frames apart. The program counts a tap shorter than a frame, but two taps of one key that
# fall between the same two frames count once, and a menu takes one key a frame: on a busy
# machine only the first key of several is sure to count. A script taps several keys at once
# only where no picture shows the step between them, and otherwise uses step. The screen reader
# sends each tap's press and release in one write to the display: a key tool started for each tap
# sends them apart, and a loaded machine that stops it between the two holds the key meanwhile (a
# menu moves its cursor again under a key held 30 frames). xdotool taps when the reader cannot.
press() {
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    local key
    for key in "$@"; do
        ask_reader tap "$key" && [[ "$reader_answer" == ok ]] || xdotool key --clearmodifiers --delay 0 "$key"
        sleep 0.15
    done
}
# Taps of keys whose steps show no picture to wait for, each once the program has read the keys
# (on a screen that moves all the time).
taps() {
    local key
    for key in "$@"; do
        press "$key"
        wait_for_frames
    done
}
# step <key> <name> <points...>: one tap, then waits for the picture that it leads to.
step() {
    local key="$1"
    shift
    press "$key"
    wait_for_picture "$@"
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
