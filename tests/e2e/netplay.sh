#!/usr/bin/env bash
# End to end: two programs fight over the network, a third watches, and strangers try to get in.
# Each program runs in a scratch folder of its own. The first opens the title's network menu and
# hosts on a loopback port of the test's choosing, allowing spectators. Strangers (lib/
# udp_strangers.py) then send the host random datagrams and, every few seconds from a new port, a
# well-formed join to fight that takes no part afterwards: the first is dropped after the set-up
# time while the host's player waits in the menu. The second program joins from its address list
# to fight while the strangers go on and 64 ports of its own address flood the host with probes
# (lib/udp_probe_flood.py): the flood's answers stay within the host's allowance, no larger than
# the probes, and the player still gets in. Both reach the character select in lockstep, each player
# picks a fighter and the stage, and both load the match and fight it to its end (the host's
# player attacks). A third program joins from its address list to watch: the host sends it on to
# the client, and it shows the match being fought. After the match both fighters leave the result
# at once, saving its replay, and the two replays are compared frame by frame (lib/replay_frames.py);
# the watcher saves the match it watched, the same frames and no more, and goes back to waiting: when the
# fighters begin the next match it takes that one, never the one it has watched again (the state
# digest logs name each match a program loads). Closing the client during the next match then
# brings the host and the watcher back to the title within a few seconds, where their network
# menu says that the connection was lost; they then quit from the title with status 0. A
# second pair of programs fights part of a match through a link that loses a tenth of the
# datagrams, doubles some and delays them up to 30 ms (lib/udp_relay.py).
#
#   netplay.sh <folder of the skyvault program and its archives>
set -uo pipefail
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/title_screen.bash"

if [[ "${1:-}" != "--inner" ]]; then
    require_x_tools
    prepare_scratch_copy "$(cd "${1:?usage: netplay.sh <program folder>}" && pwd)"
    command -v python3 >/dev/null 2>&1 || fail "python3 is missing (the lossy link is a Python script)"
    for role in host client watcher host2 client2; do
        mkdir -p "$work/runtime-$role"
        chmod 700 "$work/runtime-$role"
        copy_program "$work/game" "$work/$role"
    done
    # The two fighters and the watcher keep the replays of network matches (the settings' replay
    # choice 2, "network matches only"); the rest of their settings are a first start's.
    for role in host client watcher; do
        "$python" - "$work/$role/configzq.dat" <<'SETTINGS' || fail "cannot write the $role's settings"
import struct, sys
settings = struct.pack("<III", 210, 0, 0)              # data version; both profile names as they are
settings += struct.pack("<I4HI", 10800, 192, 168, 0, 1, 10800)  # host port, last address and port
settings += struct.pack("<I3B4i", 0, 1, 1, 1, 1, 1, 100, 100)  # no history; difficulty, volumes
settings += struct.pack("<4B", 0, 0, 0, 2)             # window, full rate, no frame rate, replays
open(sys.argv[1], "wb").write(settings)
SETTINGS
    done
    # Three windows side by side: a window covered by another shows nothing of its own.
    export SKYVAULT_E2E_SCREEN=2000x520
    run_inner "$0"
    exit $?
fi

# ---- Inside the virtual display ----
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
enter_display
declare -A pids wids logs
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done' EXIT
# A failure first shows what each program said last: with three of them and strangers at the
# host, the picture alone rarely tells which side went astray.
fail() {
    local role
    for role in "${!logs[@]}"; do
        echo "--- the last lines of the $role's log:" >&2
        tail -n 12 "${logs[$role]}" >&2
    done
    echo "FAIL: $*" >&2
    exit 1
}

readonly kBackdrop=("4 4 16 32 80" "200 460 47 106 48")
readonly kNetworkRow=4
readonly kQuitRow=11
# The message window's gold frame, over the closed curtain.
readonly kWindow=("161 240 $kGold" "478 240 $kGold")
# The connect menu: the profile list's seat (its gold frame) right of the items.
readonly kConnectMenu=("353 120 $kGold" "638 120 $kGold")
# The battle: its two full life gauges.
readonly kBattle=("100 37 208 180 56" "540 37 208 180 56")
# The watcher between matches: its guide bar's gold line under the backdrop, with the words "now
# loading".
readonly kWatcherWaits=("10 464 $kGold" "300 464 $kGold" "100 440 29 36 58" "228 430 255 255 255")
# The end of a match: the result's two gold frames.
readonly kResult=("41 200 $kGold" "41 300 $kGold")

# Ports for this run's two hosts, 1k8tu with k from 2 to 8 (the ten-thousands and hundreds digits of
# the entry's 10800 stay): away from the default 10800 that other programs may hold, from the
# probe sockets' 11000 to 11999, and unlikely to meet another run's on a shared machine.
random_port() { echo $((10800 + 1000 * $1 + RANDOM % 100)); }
thousands=$((RANDOM % 7 + 2))
port=$(random_port "$thousands")

# Makes `role` the program that the library's steps (press, shot, wait_for_picture) act on.
use() {
    pid="${pids[$1]}"
    wid="${wids[$1]}"
    log="${logs[$1]}"
}

# Starts the program of a role in its folder, with a runtime folder of its own (one instance per
# runtime folder) and a state digest log ("$work/<role>-digests.log", a line for each match it
# loads), and finds its window by its process.
start_role() {
    local role="$1"
    logs[$role]="$work/$role.log"
    log="${logs[$role]}"
    XDG_RUNTIME_DIR="$work/runtime-$role" SKYVAULT_STATE_DIGEST_LOG="$work/$role-digests.log" start_program "$role"
    pids[$role]=$pid
    wids[$role]=$wid
    local x
    case "$role" in host*) x=0 ;; client*) x=660 ;; *) x=1320 ;; esac
    for _ in $(seq 1 50); do
        xdotool windowmove --sync "$wid" "$x" 0 2>/dev/null
        [[ "$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')" == "$x" ]] && break
        sleep 0.1
    done
    use "$role"
}

# From the logo to the title menu (the opening plays only a while, and a loaded machine can have
# played it through before the first screenshot: the title helper decides on whichever of the two
# shows), then the network item: the connect menu over the curtain.
open_connect_menu() {
    local role="$1"
    use "$role"
    to_title_menu
    wait_for_picture "$role-menu" "$(chosen 0)" "${kBackdrop[@]}"
    move_menu Down 0 $kNetworkRow "$role-menu-network"
    step z "$role-connect-menu" "${kConnectMenu[@]}"
}

# Back at the title, whose connect menu comes back telling that the connection was lost.
expect_lost_connection() {
    local role="$1"
    use "$role"
    wait_for_picture "$role-connection-lost" "${kConnectMenu[@]}" "${kWindow[@]}"
}

quit_from_title() {
    local role="$1"
    use "$role"
    # Decide closes the message, Escape the connect menu; the next Escape moves the highlight to
    # Quit.
    press z
    wait_until_gone "$role-message" "${kWindow[@]}"
    step Escape "$role-title" "${kBackdrop[@]}"
    step Escape "$role-quit" "$(chosen $kQuitRow)" "${kBackdrop[@]}"
    press z
    expect_clean_exit "decide on Quit ($role)"
}

# The host role hosts on its port (spectators allowed) and waits in its network menu.
host_match() {
    local host="$1" port="$2"
    start_role "$host"
    open_connect_menu "$host"
    step z "$host-port-entry" "${kWindow[@]}"   # host a match: the port entry, at 10800
    # Up counts the digit under the cursor up from 0: the thousands, then the tens and the units.
    taps Right
    for _ in $(seq 1 $((port / 1000 % 10))); do taps Up; done
    taps Right Right
    for _ in $(seq 1 $((port / 10 % 10))); do taps Up; done
    taps Right
    for _ in $(seq 1 $((port % 10))); do taps Up; done
    shot && cp "$work/shot.png" "$work/$host-port-entered.png"
    taps z z                         # the port; then allow spectators (yes is preselected)
}

# The client's log lines that end a join without a match: it could not join, or it was let in and
# dropped again (the host frees a slot whose peer has not taken part in the session within its
# set-up time of the clock, which a loaded machine's client, still bringing up its select screen,
# can run out).
failed_joins() { grep -c -e "could not join" -e "the connection was lost" "$work/$1.log"; }
# joins_or_fails <host> <client> <failures logged before>: true once the host shows the character
# select, false once the client has logged a failed join more.
joins_or_fails() {
    local host="$1" client="$2" before="$3" deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        use "$host"
        shot && matches "${kSelect[@]}" && return 0
        (($(failed_joins "$client") > before)) && return 1
        sleep 0.2
    done
    fail "the $client neither joined nor failed to within 90 s"
}

# The probe flood ends once the player is in: it sent many probes, and the host answered it no
# more than its allowance for one address lets through in the flood's seconds, each answer no
# larger than a probe.
stop_probe_flood() {
    local flood="$1" seconds="$2" probes answers largest
    kill "$flood" 2>/dev/null   # it writes its last report as it stops
    wait "$flood" 2>/dev/null
    unset "pids[flood]"
    read -r probes answers largest < <(sed -n 's/.*probes \([0-9]*\) answers \([0-9]*\) largest \([0-9]*\).*/\1 \2 \3/p' \
        "$work/probe-flood.txt")
    [[ -n "$probes" ]] || fail "the probe flood reported nothing: $(cat "$work/probe-flood.log")"
    ((probes > 10000)) || fail "the probe flood sent only $probes probes"
    ((largest <= 37)) || fail "the host answered a 37-byte probe with $largest bytes"
    ((answers <= 16 + 32 * (seconds + 1))) || fail "the host answered the flood $answers times in $seconds s"
    echo "while the player joined, $(cat "$work/probe-flood.txt") in $seconds s"
}

# pick_and_fight <host> <client> <name>: on both select screens, decide until the battle shows:
# the fighter under the cursor, its first deck, then the stage (a tap that a busy machine lets pass
# between two frames is simply made again). The pictures are kept as "<role>-<name>".
pick_and_fight() {
    local host="$1" client="$2" name="$3" tries
    for tries in $(seq 1 30); do
        use "$client"
        press z
        use "$host"
        press z
        shows_within 2 "${kBattle[@]}" && break
    done
    wait_for_picture "$host-$name" "${kBattle[@]}"
    use "$client"
    wait_for_picture "$client-$name" "${kBattle[@]}"
}

# One match set up from the menus: the host role hosts on its port (spectators allowed) unless
# it already does, the client role joins the address given from its address list to fight; both
# reach the character select in lockstep, pick the fighter under the cursor, its first deck and
# the stage, and load the battle, where the host's player walks at the other and attacks for a
# while.
play_round() {
    local host="$1" client="$2" port="$3" address="$4"
    [[ -n "${pids[$host]:-}" ]] || host_match "$host" "$port"

    printf '%s\r\n' "$address" >"$work/$client/address.txt"
    start_role "$client"
    open_connect_menu "$client"
    taps Down Down
    local attempt failures flood="" flood_start=$SECONDS
    if [[ -n "${flood_ports:-}" ]]; then
        "$python" "$here/lib/udp_probe_flood.py" "$port" "$flood_ports" 120 127.0.0.1 "$work/probe-flood.txt" \
            >"$work/probe-flood.log" 2>&1 &
        flood=$!
        pids[flood]=$flood
        # The flood is under way (it has reported) before the player joins.
        local started=$((SECONDS + 60))
        while [[ ! -s "$work/probe-flood.txt" ]] && kill -0 "$flood" 2>/dev/null && ((SECONDS < started)); do
            sleep 0.1
        done
        sleep 1
    fi
    for attempt in 1 2 3; do
        step z "$client-address-list" "${kWindow[@]}"   # the address list
        failures=$(failed_joins "$client")
        taps z z                     # its one line; then fight (yes is preselected)
        joins_or_fails "$host" "$client" "$failures" && break
        # A stranger held the host's seat just then: the host sent the client on to it, which
        # never answers, and the client said that it could not join; or the host let the client in
        # and dropped it before it took part (the connection lost). A person tries again: decide
        # closes the message, back on the address list's row.
        echo "the $client's join $attempt failed: $(grep -e "could not join" -e "connection was lost" "$work/$client.log" | tail -n 1)"
        ((attempt < 3)) || fail "the $client could not join three times"
        use "$client"
        # The message shows once the client is back in its menu, some frames after its log line.
        wait_for_picture "$client-join-failed-$attempt" "${kConnectMenu[@]}" "${kWindow[@]}"
        press z
        wait_until_gone "$client-join-failed-$attempt" "${kWindow[@]}"
    done

    [[ -z "$flood" ]] || stop_probe_flood "$flood" $((SECONDS - flood_start))
    use "$host"
    wait_for_picture "$host-select" "${kSelect[@]}"
    use "$client"
    wait_for_picture "$client-select" "${kSelect[@]}"
    # Cancelling out of the fighter choice leaves neither side's select screen (only Escape does):
    # judged once the client has drawn new pictures since the key, however slowly.
    press x
    wait_for_frames
    wait_for_picture "$client-select-after-cancel" "${kSelect[@]}"
    use "$host"
    wait_for_picture "$host-select-after-cancel" "${kSelect[@]}"
    pick_and_fight "$host" "$client" battle

    use "$host"
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    xdotool keydown Right
    for _ in $(seq 1 40); do
        xdotool key z
        sleep 0.1
    done
    xdotool keyup Right
}

# The host's player attacks until the match is over: its state digest log notes the frame the
# match ends in (a screenshot's gauge can be crossed by a blow's sparks for a moment), and no attack
# is pressed after that line, so that none falls on the result. Ten minutes of battle frames.
fight_to_the_end() {
    local host="$1" digests="$work/$1-digests.log" began deadline=$((SECONDS + 120)) played last=-1
    use "$host"
    began=$(wc -l <"$digests")
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    xdotool keydown Right
    until tail -n +"$((began + 1))" "$digests" | grep -q '^end frame '; do
        played=$(tail -n +"$((began + 1))" "$digests" | grep -c '^frame ')
        ((played != last)) && last=$played deadline=$((SECONDS + 120))
        if ((SECONDS >= deadline || played > 600)); then
            xdotool keyup Right
            fail "the match did not end within ten minutes of battle frames, or stood still"
        fi
        kill -0 "$pid" 2>/dev/null || fail "the $host ended during the match:"$'\n'"$(cat "$log")"
        xdotool key z
    done
    xdotool keyup Right
    shot && cp "$work/shot.png" "$work/$host-match-over.png"
}

# At the end of the match a fighter's player leaves the winner's words and the result with decide:
# the replay is saved at once, without a question (the settings keep network matches), and the
# fighter goes back to the character select (where it may wait for the other). The newest replay
# file of the role written since the match began ("$work/match-began", which the last attacks of
# the fight may already have saved) is then in "$work/<role>.rep".
newest_replay() {
    find "$work/$1" -name '*.rep' -newer "$work/match-began" -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-
}
save_match_replay() {
    local role="$1" tries file=""
    use "$role"
    # The winner's words show once the match has played its end (the state digest log's result
    # line); each press is then given two seconds to save before the next one.
    SKYVAULT_STATE_DIGEST_LOG="$work/$role-digests.log" wait_for_log "${match_began[$role]}" "the $role's winner's words" \
        '^state result '
    for tries in $(seq 1 15); do
        file="$(newest_replay "$role")"
        [[ -n "$file" ]] && break
        press z
        for _ in $(seq 1 20); do
            file="$(newest_replay "$role")"
            [[ -n "$file" ]] && break 2
            sleep 0.1
        done
    done
    [[ -n "$file" ]] || fail "the $role saved no replay file"
    shot && cp "$work/shot.png" "$work/$role-replay-saved.png"
    wait_until_gone "$role-result" "${kResult[@]}"
    cp "$file" "$work/$role.rep"
}

# The two fighters' replays hold the same match: both say it ended after the same number of
# recorded words, and over those their replays hold the same set-up and the same two words in
# every frame (the header's game mode tells the host's from the client's, and the result screen's
# frames after the match are each side's own).
compare_replays() {
    local host="$1" client="$2" words frames
    words="$(grep -o 'ended after [0-9]* recorded words' "$work/$host.log" | tail -n 1 | grep -o '[0-9]*')"
    [[ -n "$words" ]] || fail "the $host did not tell where the match ended"
    grep -q "ended after $words recorded words" "$work/$client.log" ||
        fail "the $client's match did not end where the $host's did ($words words): $(grep 'ended after' "$work/$client.log")"
    "$python" "$here/lib/replay_frames.py" "$work/$host.rep" "$words" >"$work/$host-replay.txt" || fail "the $host's replay does not read"
    "$python" "$here/lib/replay_frames.py" "$work/$client.rep" "$words" >"$work/$client-replay.txt" ||
        fail "the $client's replay does not read"
    frames=$(grep -c ' frame ' "$work/$host-replay.txt")
    ((frames * 2 == words && frames > 600)) || fail "the $host's replay holds $frames frames of the $words words' match"
    diff <(tail -n +2 "$work/$host-replay.txt") <(tail -n +2 "$work/$client-replay.txt") >"$work/replay-diff.log" ||
        fail "the two replays differ:"$'\n'"$(head -n 20 "$work/replay-diff.log")"
    tail -n +2 "$work/$host-replay.txt" >"$work/replay-frames.log"
    echo "the host's and the client's replays hold the same $frames frames of the match"
}

# The matches a role loaded, one line each (seed, fighters and stage), as its state digest log names
# them.
matches_loaded() { sed -n 's/^match mode [0-9]* replay [0-9]* //p' "$work/$1-digests.log" 2>/dev/null; }

# The watcher saves the match it watched (its settings keep network matches) as it goes back to
# waiting, and its replay holds the match's frames, no more and no fewer (the fighters' result
# screens are their own), with the same words in every frame as the host's (its set-up is what a
# watcher is told: the players' controls are not among it). It plays the match as it arrives,
# behind the fighters on a loaded machine: its replay is waited for as long as its state digest log
# shows it playing on (two minutes without a new line fail); the battle seconds it played after
# both fighters had saved the match are told.
watcher_saves_match() {
    local file="" words digests="$work/watcher-digests.log" lines last=-1 deadline=$((SECONDS + 120)) behind
    local waited=$SECONDS
    behind=$(grep -c '^frame ' "$digests")
    until file="$(newest_replay watcher)" && [[ -n "$file" ]]; do
        lines=$(wc -l <"$digests")
        ((lines != last)) && last=$lines deadline=$((SECONDS + 120))
        ((SECONDS < deadline)) ||
            fail "the watcher saved no replay of the match it watched; its log stood still at: $(tail -n 2 "$digests" | tr '\n' ';')"
        kill -0 "${pids[watcher]}" 2>/dev/null || fail "the watcher ended:"$'\n'"$(cat "$work/watcher.log")"
        sleep 0.1
    done
    echo "the watcher played $(($(grep -c '^frame ' "$digests") - behind)) more seconds of battle, in $((SECONDS - waited)) s of the clock, after both fighters had saved the match"
    cp "$file" "$work/watcher.rep"
    words="$(grep -o 'ended after [0-9]* recorded words' "$work/host.log" | tail -n 1 | grep -o '[0-9]*')"
    "$python" "$here/lib/replay_frames.py" "$work/watcher.rep" >"$work/watcher-replay.txt" ||
        fail "the watcher's replay does not read"
    diff <(grep ' frame ' "$work/host-replay.txt") <(grep ' frame ' "$work/watcher-replay.txt") >"$work/watcher-diff.log" ||
        fail "the watcher's replay differs from the host's:"$'\n'"$(head -n 20 "$work/watcher-diff.log")"
    echo "the watcher's replay holds the same $((words / 2)) frames of the match"
}

# The client role goes away mid-match: the host notices within seconds of the clock (its log says
# so: a loaded machine's screenshots can take seconds more) and comes back to the title.
lose_client() {
    local client="$1" host="$2" start before
    before=$(grep -c "the connection was lost" "$work/$host.log")
    kill -9 "${pids[$client]}"
    wait "${pids[$client]}" 2>/dev/null
    unset "pids[$client]"
    start=$SECONDS
    until (($(grep -c "the connection was lost" "$work/$host.log") > before)); do
        ((SECONDS - start <= 20)) || fail "the $host did not notice in 20 s that the $client had gone"
        sleep 0.1
    done
    echo "the $host noticed within $((SECONDS - start)) s that the $client had gone"
    expect_lost_connection "$host"
}

# ---- Over loopback, with strangers and a watcher: a whole match ----
host_match host "$port"
"$python" "$here/lib/udp_strangers.py" "$port" 900 "$RANDOM" "$work/strangers.txt" >"$work/strangers.log" 2>&1 &
pids[strangers]=$!
# The first stranger's join is accepted and, taking no part, dropped after the set-up time; the
# host's player stays in the menu meanwhile, told so.
# (Dropped after the set-up time of the clock; a loaded machine starts the strangers late.)
for _ in $(seq 1 1200); do
    grep -q "took no part" "$work/host.log" && break
    sleep 0.1
done
grep -q "took no part" "$work/host.log" || fail "no stranger was dropped from the host's slot:"$'\n'"$(cat "$work/host.log")"
use host
wait_for_picture host-stranger-dropped "${kConnectMenu[@]}" "${kWindow[@]}"
flood_ports=64 play_round host client "$port" "127.0.0.1:$port"
# A watcher joins from its address list: the host sends it on to the client, from which it
# takes the match, loads it and plays it as it arrives.
printf '127.0.0.1:%d\r\n' "$port" >"$work/watcher/address.txt"
start_role watcher
open_connect_menu watcher
# The typed address first: its groups and its port drawn digit by digit under the window's line,
# the caret under the digit being set (here the second group's first, counted up by one).
taps Down
step z watcher-address-entry "${kWindow[@]}"
taps Right Right Right Up
shot && cp "$work/shot.png" "$work/watcher-address-entry-set.png"
press x
wait_until_gone watcher-address-entry-closed "${kWindow[@]}"
taps Down
step z watcher-address-list "${kWindow[@]}"
taps z Right z                       # no: watch instead of fighting
wait_for_picture watcher-battle "100 37 208 180 56" "20 450 255 255 255"
touch "$work/match-began"
declare -A match_began=([host]=$(wc -l <"$work/host-digests.log") [client]=$(wc -l <"$work/client-digests.log"))
fight_to_the_end host
save_match_replay host
# Back first, the host waits on its select screen for the client, saying so in one line.
use host
wait_for_picture host-waits-for-client "${kDialog[@]}"
save_match_replay client
compare_replays host client
# Both are back at the character select, in lockstep again.
use host
wait_for_picture host-select-again "${kSelect[@]}"
use client
wait_for_picture client-select-again "${kSelect[@]}"
# The watcher played the match to its end, saved it and waits for the next one, while the
# fighters choose.
watcher_saves_match
use watcher
wait_for_picture watcher-waits "${kWatcherWaits[@]}"
# The fighters begin the next match: the watcher takes that one and shows it, never the match it
# has watched again.
pick_and_fight host client next-battle
use watcher
wait_for_picture watcher-next-battle "100 37 208 180 56" "20 450 255 255 255"
(($(matches_loaded host | wc -l) == 2)) || fail "the host loaded other than two matches: $(matches_loaded host)"
[[ "$(matches_loaded watcher)" == "$(matches_loaded host)" ]] ||
    fail "the watcher loaded other matches than the fighters:"$'\n'"$(matches_loaded watcher)"$'\n'"the host's:"$'\n'"$(matches_loaded host)"
echo "the watcher waited for the next match and took it: $(matches_loaded watcher | tr '\n' ';')"
kill "${pids[strangers]}" 2>/dev/null
wait "${pids[strangers]}" 2>/dev/null
unset "pids[strangers]"
echo "$(cat "$work/strangers.txt" 2>/dev/null)"
lose_client client host
# The watcher loses the client it watches through too, and comes back to the title's network
# menu telling so.
expect_lost_connection watcher
quit_from_title host
quit_from_title watcher

# ---- Through a link that loses, doubles and delays datagrams ----
port2=$(random_port $((thousands % 7 + 2)))
front=$((port2 + 57))
"$python" "$here/lib/udp_relay.py" "$front" "$port2" 0.1 0.05 30 "$RANDOM" &
relay=$!
pids[relay]=$relay
play_round host2 client2 "$port2" "127.0.0.1:$front"
lose_client client2 host2
quit_from_title host2
kill "$relay" 2>/dev/null
echo "two programs met over the network from their menus (directly and through a lossy link), fought, a third watched, and losing one brought the others back to the title"
exit 0
