# Shared by the responsiveness scripts; source it.

# main_window: prints the id of Tintora's main window once it is shown.
main_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
