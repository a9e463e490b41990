# Whether picks left a picture or a process behind: the files of the
# session's home (recursively), runtime folder and temporary folder before and
# after, and the session's live processes; source it inside the session. The
# desktop's own state and caches (~/.cache,
# ~/.config, ~/.local) and the test's logs (*.log) do not count; in the
# shared temporary folder only the session user's own files do, but for the
# wlroots portal backend's fixed out.png, which a sway test running beside
# another desktop's writes: the sway tests name it.

# session_files: one line per file, "SIZE PATH".
session_files() {
    {
        find "$HOME" \( -path "$HOME/.cache" -o -path "$HOME/.config" -o -path "$HOME/.local" \) \
            -prune -o -type f ! -name '*.log' -printf '%s %p\n'
        find "$XDG_RUNTIME_DIR" -type f ! -name '*.log' -printf '%s %p\n'
        find "${TMPDIR:-/tmp}" -maxdepth 1 -type f -user "$(id -u)" ! -path /tmp/out.png \
            -printf '%s %p\n'
    } 2>/dev/null | sort -k2
}

# files_before: notes the files before the picks.
files_before() { FILES_BEFORE=$(session_files); }

# expect_nothing_left [PATH...]: fails on any file named (the ones the portal
# named in its answers) that is there, and on any image file or file over
# 10 KB that is new or changed.
expect_nothing_left() {
    local path size left=()
    for path in "$@"; do
        [[ -e "$path" ]] && left+=("$path (named by the portal)")
    done
    while read -r size path; do
        [[ -n "$path" ]] || continue
        grep -qxF "$size $path" <<<"$FILES_BEFORE" && continue
        if [[ $size -gt 10240 || "${path,,}" =~ \.(png|jpe?g|ppm|bmp|webp|qoi|tiff?)$ ]]; then
            left+=("$path ($size bytes)")
        fi
    done < <(session_files)
    if [[ ${#left[@]} -gt 0 ]]; then
        printf '  left behind: %s\n' "${left[@]}" >&2
        fail "the picks left ${#left[@]} file(s) behind"
    fi
}

# live PATTERN: this session's live processes whose command line has PATTERN
# (others of the same user may run beside it).
live() {
    local proc
    for proc in /proc/[0-9]*; do
        [[ -O "$proc" ]] || continue
        grep -qszx "SESSION_DIR=$SESSION_DIR" "$proc/environ" || continue
        grep -q '^State:.*[Z]' "$proc/status" 2>/dev/null && continue
        tr '\0' ' ' <"$proc/cmdline" 2>/dev/null | grep -qF -- "$1" && echo "${proc#/proc/}"
    done
    return 0
}
