# Reading a desktop entry as the desktop's own tools do; source it.

# entry_key FILE GROUP KEY: prints the value of KEY in [GROUP] (nothing when
# the group or the key is missing).
entry_key() {
    awk -v group="[$2]" -v key="$3" '
        /^\[/ { in_group = ($0 == group); next }
        in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1"
}
