# Sourced by the sound tests, after xsession.sh: a private sound server with a virtual sink, for the
# test alone. A session bus, PipeWire, its session manager (without which streams never start) and
# its PulseAudio server run in the test's own runtime folder and home, so that neither a desktop's
# server nor another test's is touched; the null sink "auto_null" is there even without a sound card.
# Every process is ended by its id when the test ends.

sound_pids=()

sound_cleanup() {
    local pid i
    for ((i = ${#sound_pids[@]} - 1; i >= 0; i--)); do stop_pid "${sound_pids[i]}"; done
    sound_pids=()
}
trap 'sound_cleanup; x_cleanup' EXIT

sinks() { pactl list short sinks 2>/dev/null; }
has_null_sink() { sinks | grep -q auto_null; }

# sound_start: starts the private server in $x_tmp (the program's XDG_RUNTIME_DIR, see app_start).
sound_start() {
    local tool
    for tool in dbus-daemon pipewire wireplumber pipewire-pulse pactl parec pw-dump; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (make deps installs it)"
    done
    chmod 700 "$x_tmp"
    mkdir -p "$x_tmp/home" "$x_tmp/config/wireplumber/bluetooth.lua.d"
    export XDG_RUNTIME_DIR=$x_tmp HOME=$x_tmp/home XDG_CONFIG_HOME=$x_tmp/config
    # No Bluetooth: its logind watch ends the session manager where no systemd runs (a container),
    # and a test sink needs neither.
    echo "bluez_monitor.enabled = false" >"$x_tmp/config/wireplumber/bluetooth.lua.d/60-no-bluetooth.lua"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$x_tmp/bus"
    unset PULSE_SERVER PIPEWIRE_REMOTE
    dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >"$x_tmp/dbus.log" 2>&1 &
    sound_pids+=($!)
    wait_until 10 test -S "$x_tmp/bus" || fail "the session bus did not start: $(cat "$x_tmp/dbus.log")"
    server_start
}

# server_stop, server_start: end PipeWire, its session manager and its PulseAudio server by their
# ids, and start them again, as when a desktop's sound server is restarted; the session bus stays.
server_pids=()
server_start() {
    pipewire >>"$x_tmp/pipewire.log" 2>&1 &
    server_pids=($!)
    wait_until 10 test -S "$x_tmp/pipewire-0" || fail "PipeWire did not start: $(cat "$x_tmp/pipewire.log")"
    wireplumber >>"$x_tmp/wireplumber.log" 2>&1 &
    server_pids+=($!)
    sound_pids+=("${server_pids[@]}")
    pulse_start
    server_pids+=("$pulse_pid")
}
server_stop() {
    local pid i
    for ((i = ${#server_pids[@]} - 1; i >= 0; i--)); do stop_pid "${server_pids[i]}"; done
    for pid in "${server_pids[@]}"; do
        for i in "${!sound_pids[@]}"; do [[ ${sound_pids[i]} != "$pid" ]] || unset "sound_pids[i]"; done
    done
    sound_pids=("${sound_pids[@]}")
    server_pids=()
}

# pulse_start: starts PipeWire's PulseAudio server and waits for its virtual sink.
pulse_pid=
pulse_start() {
    pipewire-pulse >>"$x_tmp/pipewire-pulse.log" 2>&1 &
    pulse_pid=$!
    sound_pids+=($pulse_pid)
    wait_until 10 has_null_sink || fail "no auto_null sink: $(sinks; cat "$x_tmp"/pipewire*.log "$x_tmp/wireplumber.log")"
}

# pipewire_stream NAME: a stream of PipeWire's own protocol named NAME plays, not one of its
# PulseAudio server's clients.
pipewire_stream() {
    local objects
    objects=$(pw-dump 2>/dev/null | tr -d ' ') || return 1
    [[ $objects == *"\"node.name\":\"$1\""* ]]
}

# record FILE: records the sink's monitor, 48 kHz mono float, into FILE until record_stop.
record_pid=
record() {
    parec -d auto_null.monitor --format=float32le --rate=48000 --channels=1 --latency-msec=10 >"$1" \
        2>"$x_tmp/parec.log" &
    record_pid=$!
    sound_pids+=($record_pid)
}
record_stop() { stop_pid "$record_pid"; }
