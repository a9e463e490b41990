# D-Bus buses of a shell test's own; source it. The C++ tests start theirs
# from the same configuration (private_session_bus.cpp).
#
# start_session_bus FOLDER [SERVICE...]
#     A session bus with its socket, configuration and log in FOLDER; exports
#     DBUS_SESSION_BUS_ADDRESS and sets SESSION_BUS_PID. It starts on demand
#     only the machine's services named (such as org.xfce.Xfconf); with
#     --installed instead, every service installed on the machine, as a
#     desktop session's own bus does (those learn the session's environment
#     from dbus-update-activation-environment).
# start_system_bus FOLDER
#     A system bus that lets everything through; exports DBUS_SYSTEM_BUS_ADDRESS.
# stop_session_bus [SERVICE...]
#     Ends the named services that the session bus started, waiting for each
#     to be gone (a settings daemon writes its files as it leaves), then the bus.
# has_owner NAME               someone owns NAME on the session bus.
# wait_for_name NAME [SECONDS [PID]]
#     Polls every 0.1 s until NAME is owned (default 30 s); fails at once when
#     the process PID (a compositor that should take the name) has ended.
# owner_pid NAME               the process id of NAME's owner.

private_bus_configurations=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# start_bus_daemon KIND FOLDER EXTRA: a dbus-daemon on the configuration
# KIND-bus.conf, listening in FOLDER and with EXTRA (XML) added; sets
# BUS_ADDRESS and BUS_DAEMON_PID.
start_bus_daemon() {
    local kind=$1 folder=$2 extra=$3
    mkdir -p "$folder"
    cat >"$folder/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>$private_bus_configurations/$kind-bus.conf</include>
  <listen>unix:dir=$folder</listen>
$extra
</busconfig>
CONF
    dbus-daemon --config-file="$folder/bus.conf" --nofork --print-address=1 \
        >"$folder/bus.address" 2>"$folder/bus.log" &
    BUS_DAEMON_PID=$!
    for _ in $(seq 100); do
        [[ -s "$folder/bus.address" ]] && break
        kill -0 "$BUS_DAEMON_PID" 2>/dev/null || break
        sleep 0.05
    done
    BUS_ADDRESS=$(head -n1 "$folder/bus.address")
    [[ -n "$BUS_ADDRESS" ]] || {
        echo "the $kind bus did not start: $(cat "$folder/bus.log")" >&2
        return 1
    }
}

start_session_bus() {
    local folder=$1 name dir found services=""
    shift
    mkdir -p "$folder/services"
    for name in "$@"; do
        if [[ "$name" == --installed ]]; then
            services="  <standard_session_servicedirs/>"
            continue
        fi
        found=""
        IFS=: read -ra dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
        for dir in "${dirs[@]}"; do
            if [[ -f "$dir/dbus-1/services/$name.service" ]]; then
                cp "$dir/dbus-1/services/$name.service" "$folder/services/"
                found=1
                break
            fi
        done
        [[ -n "$found" ]] || { echo "no D-Bus service $name on this machine" >&2; return 1; }
    done
    start_bus_daemon session "$folder" "  <servicedir>$folder/services</servicedir>
$services" || return 1
    SESSION_BUS_PID=$BUS_DAEMON_PID
    export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
}

start_system_bus() {
    start_bus_daemon system "$1" "" || return 1
    export DBUS_SYSTEM_BUS_ADDRESS=$BUS_ADDRESS
}

has_owner() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

wait_for_name() {
    local name=$1 tries=$((${2:-30} * 10)) watched=${3:-}
    for _ in $(seq "$tries"); do
        has_owner "$name" && return 0
        if [[ -n "$watched" ]] && ! kill -0 "$watched" 2>/dev/null; then
            echo "the process that should take the bus name $name has ended" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "nobody took the bus name $name" >&2
    return 1
}

owner_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

stop_session_bus() {
    local name pid pids=()
    for name in "$@"; do
        pid=$(owner_pid "$name")
        [[ -n "$pid" ]] && pids+=("$pid")
    done
    [[ ${#pids[@]} -gt 0 ]] && kill "${pids[@]}" 2>/dev/null
    for pid in "${pids[@]}"; do
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
    done
    kill "$SESSION_BUS_PID" 2>/dev/null || true
    wait "$SESSION_BUS_PID" 2>/dev/null || true
}
