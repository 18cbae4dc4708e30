# Sourced by the end-to-end scripts. run_on_virtual_display <command...> starts a virtual X display
# of its own (a display number drawn at random, so end-to-end runs of several checkouts at once
# never share or race for one), runs the command with DISPLAY set, stops the display and
# returns the command's status. SKYVAULT_E2E_SCREEN ("<width>x<height>") sizes the display,
# 1024x768 unless set.

# The status of a command whose display was lost before it did anything on it (its first program
# found no display): the command runs again on a new display.
kDisplayLost=75

run_on_virtual_display() {
    local attempt display_number server status
    # A display number that another script's server has just given up can lose its socket to that
    # server's clean-up: a display that takes no connection is started again, and so is one that
    # the command reports lost (kDisplayLost) before it did anything on it.
    for attempt in 1 2 3; do
        start_virtual_display || return 1
        if DISPLAY=":$display_number" xdotool getdisplaygeometry >/dev/null 2>&1; then
            DISPLAY=":$display_number" "$@"
            status=$?
            stop_virtual_display
            [[ $status -eq $kDisplayLost ]] || return $status
        else
            stop_virtual_display
        fi
    done
    echo "FAIL: three virtual displays in turn took no connection or were lost" >&2
    return 1
}

start_virtual_display() {
    local fifo try
    # A display number of its own, drawn from a wide range, never the lowest free one: a server
    # that has just given a number up removes its socket after its lock, and a new server that
    # took the number in between would lose its socket to that clean-up.
    for try in 1 2 3 4 5 6 7 8; do
        display_number=$((1000 + (RANDOM * 32768 + RANDOM) % 59000))
        [[ -e "/tmp/.X$display_number-lock" || -e "/tmp/.X11-unix/X$display_number" ]] && continue
        fifo="$(mktemp -u "${TMPDIR:-/tmp}/skyvault-display.XXXXXX")"
        mkfifo "$fifo"
        Xvfb ":$display_number" -displayfd 3 -screen 0 "${SKYVAULT_E2E_SCREEN:-1024x768}x24" -nolisten tcp \
            3>"$fifo" >/dev/null 2>&1 &
        server=$!
        # The server writes its number once it takes connections, and closes the pipe unwritten
        # when it cannot start (the number was taken meanwhile).
        if read -r -t 30 display_number <"$fifo" && [[ -n "$display_number" ]]; then
            rm -f "$fifo"
            return 0
        fi
        rm -f "$fifo"
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    done
    echo "FAIL: the virtual display did not start" >&2
    return 1
}

stop_virtual_display() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
}
