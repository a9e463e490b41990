# A session bus of the test's own; source it from a test script.
#
# The standard session configuration starts every service installed on the
# machine on demand, the desktop portal and its backends among them, with the
# bus's environment rather than the session's. These buses start only the
# machine's services that the test names; everything else the test starts
# itself, in the order and environment it needs.

# start_private_bus FOLDER [SERVICE...]: starts the bus with its socket and
# configuration in FOLDER, exports DBUS_SESSION_BUS_ADDRESS and sets BUS_PID.
start_private_bus() {
    local folder=$1 name dir found
    shift
    mkdir -p "$folder/services"
    for name in "$@"; do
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
    cat >"$folder/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$folder</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$folder/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$folder/bus.conf" --nofork --print-address=1 \
        >"$folder/bus.address" 2>"$folder/bus.log" &
    BUS_PID=$!
    for _ in $(seq 100); do
        [[ -s "$folder/bus.address" ]] && break
        sleep 0.05
    done
    [[ -s "$folder/bus.address" ]] || { cat "$folder/bus.log" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$folder/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

# has_owner NAME: someone owns NAME on the session bus.
has_owner() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

# wait_for_name NAME [SECONDS]: polls every 0.1 s until NAME is owned (default 10 s).
wait_for_name() {
    local name=$1 tries=$((${2:-10} * 10))
    for _ in $(seq "$tries"); do
        has_owner "$name" && return 0
        sleep 0.1
    done
    echo "nobody took the bus name $name" >&2
    return 1
}

# owner_pid NAME: prints the process id of NAME's owner on the session bus.
owner_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

# stop_private_bus [SERVICE...]: ends the bus and, first, the services it
# started on demand, waiting for each to be gone (a settings daemon writes its
# files as it leaves).
stop_private_bus() {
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
    kill "$BUS_PID" 2>/dev/null || true
    wait "$BUS_PID" 2>/dev/null || true
}
