# start_pipewire LOG: starts pipewire in the session (screen casts and the
# wlroots portal backend need it) and waits up to 10 s for its socket in
# $XDG_RUNTIME_DIR; fails if it does not come.
start_pipewire() {
    pipewire >"$1" 2>&1 &
    for _ in $(seq 100); do
        [[ -S "$XDG_RUNTIME_DIR/pipewire-0" ]] && return 0
        sleep 0.1
    done
    return 1
}
