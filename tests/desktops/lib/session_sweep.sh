# The sweep of a real-desktop session's folder (lib/session.sh starts it):
#   bash session_sweep.sh DIR
# It waits until its standard input ends, which happens when the test that
# started it ends in any way, then ends every process that carries DIR in its
# environment or works inside it, removes the X display locks and sockets
# those left, unmounts what is mounted inside DIR and removes DIR.
set -uo pipefail
dir=$1
read -r _ || true

# session_processes: the pids of the processes that belong to the session.
session_processes() {
    {
        grep -lsxzF "SESSION_DIR=$dir" /proc/[0-9]*/environ
        find /proc/[0-9]*/cwd -maxdepth 0 -lname "$dir/*" 2>/dev/null
    } | cut -d/ -f3 | sort -u
}

# running PID: the process exists and is no zombie (one whose parent has gone
# stays a zombie where nothing reaps it).
running() {
    local state
    state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null)
    [[ -n "$state" && "$state" != Z ]]
}

# Each round asks them to end (a stopped one is woken to hear it), gives them a
# second, then kills the rest; a service started meanwhile is found next round.
for _ in 1 2 3 4 5; do
    mapfile -t pids < <(session_processes)
    [[ ${#pids[@]} -eq 0 ]] && break
    kill -TERM "${pids[@]}" 2>/dev/null
    kill -CONT "${pids[@]}" 2>/dev/null
    for _ in $(seq 10); do
        alive=()
        for pid in "${pids[@]}"; do
            running "$pid" && alive+=("$pid")
        done
        [[ ${#alive[@]} -eq 0 ]] && break
        sleep 0.1
    done
    [[ ${#alive[@]} -gt 0 ]] && kill -KILL "${alive[@]}" 2>/dev/null
    sleep 0.1
done

# An X server ended by a signal leaves its lock file and socket; a lock of the
# session's user whose process is gone is stale (as the X servers themselves
# read it), also where the process left before this sweep found it.
user=$(stat -c %u "$dir")
for lock in /tmp/.X*-lock; do
    [[ -f "$lock" && $(stat -c %u "$lock") == "$user" ]] || continue
    pid=$(tr -d ' ' <"$lock" 2>/dev/null)
    [[ -n "$pid" ]] && running "$pid" && continue
    number=${lock#/tmp/.X}
    number=${number%-lock}
    rm -f "$lock" "/tmp/.X11-unix/X$number"
done

# The document portal's FUSE mount, for instance, stays after its process.
while read -r _ mountpoint _; do
    [[ "$mountpoint" == "$dir"/* ]] || continue
    fusermount3 -uz "$mountpoint" 2>/dev/null || umount -l "$mountpoint" 2>/dev/null
done </proc/mounts

# A process that was ending may still have written into the folder.
for _ in $(seq 20); do
    rm -rf "$dir" 2>/dev/null && break
    sleep 0.1
done
