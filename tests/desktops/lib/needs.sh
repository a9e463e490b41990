# Skipping a real-desktop test whose programs are not installed; source it
# first. The packages are listed in scripts/packages/desktops.txt.

SKIP_CODE=77

# needs PROGRAM...: exits with the skip code, naming each program that is not
# installed: a command on the PATH, an absolute path, or python3-gi for GLib's
# Python bindings.
needs() {
    local missing=() program
    for program in "$@"; do
        if [[ "$program" == python3-gi ]]; then
            /usr/bin/python3 -c 'import gi' 2>/dev/null || missing+=("$program")
        elif [[ "$program" == /* ]]; then
            [[ -x "$program" ]] || missing+=("$program")
        else
            command -v "$program" >/dev/null 2>&1 || missing+=("$program")
        fi
    done
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "SKIP: not installed: ${missing[*]} (see scripts/packages/desktops.txt)"
        exit "$SKIP_CODE"
    fi
}
