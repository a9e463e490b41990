# Helpers of the tests of "tintora --pick"; source after common.sh and eyedropper.sh.

# start_pick ARGS...: starts "tintora --pick ARGS" in the background; its
# standard output goes to $PICK_OUT, its standard error to $PICK_ERR, its exit
# status (once it has ended) to $PICK_STATUS_FILE. $PICK_PID is the shell that
# waits for it.
start_pick() {
    PICK_OUT=$(mktemp)
    PICK_ERR=$(mktemp)
    PICK_STATUS_FILE=$(mktemp -u)
    (
        status=0
        QT_MESSAGE_PATTERN='qt-%{type}: %{message}' "$TINTORA_BIN" --pick "$@" \
            >"$PICK_OUT" 2>"$PICK_ERR" || status=$?
        echo "$status" >"$PICK_STATUS_FILE"
    ) &
    PICK_PID=$!
}

# wait_pick_end [SECONDS]: waits for the pick to end; $PICK_STATUS is its exit status.
# shellcheck disable=SC2120 # the tests that call it take the default
wait_pick_end() {
    local tenths=$((${1:-10} * 10))
    for _ in $(seq "$tenths"); do
        [[ -s $PICK_STATUS_FILE ]] && break
        sleep 0.1
    done
    [[ -s $PICK_STATUS_FILE ]] || fail "the pick did not end: $(cat "$PICK_ERR")"
    wait "$PICK_PID" 2>/dev/null || true
    check_app_log "$PICK_ERR" || fail "the pick reported a Qt warning"
    # shellcheck disable=SC2034 # for the tests
    PICK_STATUS=$(cat "$PICK_STATUS_FILE")
    rm -f "$PICK_STATUS_FILE"
}

# pick_at X Y ARGS...: picks the device pixel at X, Y with "tintora --pick
# ARGS"; $PICK_STATUS is its exit status, $PICK_OUT holds what it printed.
pick_at() {
    local x=$1 y=$2
    shift 2
    start_pick "$@"
    wait_overlay shown
    move_to "$x" "$y"
    xdotool click 1
    wait_pick_end
}

# clipboard_holders: the clipboard holders that serve this display.
clipboard_holders() {
    local pid
    for pid in $(pgrep -f -- '--serve-clipboard' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}

# pick_and_copy X Y ARGS...: "$(tintora --pick --copy ARGS)" as a script
# would run it, with a click on X, Y; waits up to 6 s for the substitution to
# return. $COPIED is "STATUS TEXT" of what it gave, $COPY_RETURN_MS the time
# from the click until it returned.
pick_and_copy() {
    local x=$1 y=$2 copied shell_pid
    shift 2
    copied=$(mktemp)
    (
        text=$("$TINTORA_BIN" --pick --copy "$@")
        echo "$? $text" >"$copied"
    ) &
    shell_pid=$!
    wait_overlay shown
    move_to "$x" "$y"
    local clicked
    clicked=$(date +%s%N)
    xdotool click 1
    for _ in $(seq 300); do [[ -s $copied ]] && break; sleep 0.02; done
    [[ -s $copied ]] || fail "\$(tintora --pick --copy $*) did not return"
    # shellcheck disable=SC2034 # COPY_RETURN_MS and COPIED are for the tests
    COPY_RETURN_MS=$((($(date +%s%N) - clicked) / 1000000))
    wait "$shell_pid"
    # shellcheck disable=SC2034
    COPIED=$(cat "$copied")
    rm -f "$copied"
}
