# Sourced by the end-to-end scripts. run_on_virtual_display <command...> starts a virtual X display
# of its own (Xvfb picks a free display number itself, so end-to-end runs of several checkouts at
# once never share or race for one), runs the command with DISPLAY set, stops the display and
# returns the command's status. SKYVAULT_E2E_SCREEN ("<width>x<height>") sizes the display,
# 1024x768 unless set.
run_on_virtual_display() {
    local fifo display_number server status
    fifo="$(mktemp -u "${TMPDIR:-/tmp}/skyvault-display.XXXXXX")"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${SKYVAULT_E2E_SCREEN:-1024x768}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    server=$!
    if ! read -r -t 30 display_number <"$fifo"; then
        rm -f "$fifo"
        kill "$server" 2>/dev/null
        echo "FAIL: the virtual display did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    DISPLAY=":$display_number" "$@"
    status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    return $status
}
