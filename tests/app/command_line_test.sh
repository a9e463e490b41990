#!/usr/bin/env bash
# The built program's command line, as a user's shell sees it: --help,
# --version and a wrong option behave the same with and without a display,
# and a Qt option on the command line reaches Qt.
# Arguments: the expected version. Runs inside scripts/xsession.sh.
source "$TINTORA_SOURCE/tests/e2e/lib/common.sh"
version=$1
display=$DISPLAY
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# run WHERE ARGS...: runs the program with or without the display; leaves
# its status in $status and its output in $out/stdout and $out/stderr.
run() {
    local where=$1
    shift
    status=0
    if [[ $where == without ]]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            "$TINTORA_BIN" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
    else
        "$TINTORA_BIN" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
    fi
}

for where in with without; do
    run "$where" --help
    [[ $status -eq 0 ]] || fail "--help $where a display: status $status"
    grep -q '^Usage: tintora' "$out/stdout" || fail "--help $where a display: no usage"
    grep -q -- '--messenger' "$out/stdout" || fail "--help does not name --messenger"
    [[ ! -s "$out/stderr" ]] || fail "--help $where a display wrote: $(cat "$out/stderr")"

    run "$where" --version
    [[ $status -eq 0 ]] || fail "--version $where a display: status $status"
    [[ "$(cat "$out/stdout")" == "tintora $version" ]] ||
        fail "--version $where a display printed '$(cat "$out/stdout")'"
    [[ ! -s "$out/stderr" ]] || fail "--version $where a display wrote: $(cat "$out/stderr")"

    for wrong in --bogus stray-argument --platform=offscreen; do
        run "$where" "$wrong"
        [[ $status -eq 2 ]] || fail "$wrong $where a display: status $status, not 2"
        [[ ! -s "$out/stdout" ]] || fail "$wrong $where a display wrote on standard output"
        grep -q "^tintora: .* Try 'tintora --help'\.\$" "$out/stderr" || fail "$wrong: no error message"
        [[ $(wc -l <"$out/stderr") == 1 ]] || fail "$wrong: more than one line: $(cat "$out/stderr")"
    done
done
grep -q "Unknown option 'bogus'" < <(env -u DISPLAY "$TINTORA_BIN" --bogus 2>&1) ||
    fail "the error does not name the unknown option"

# In the user's language: the help is the French translation's where it has
# one, and Qt's own words on a wrong option are Qt's French
# (qt6-translations-l10n); a plain C locale of messages keeps English
# whatever LANGUAGE says, as gettext programs do.
french_help=$(python3 - "$TINTORA_SOURCE/translations/tintora_fr.ts" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter("message"):
    translation = message.find("translation")
    if message.findtext("source") == "Print this help and exit." and not translation.get("type"):
        print(translation.text)
        break
else:
    print("Print this help and exit.")
EOF
)
LANGUAGE=fr "$TINTORA_BIN" --help >"$out/stdout"
grep -qxF -- "  -h, --help       $french_help" "$out/stdout" ||
    fail "--help under LANGUAGE=fr does not say '$french_help'"
[[ $(LANGUAGE=fr "$TINTORA_BIN" --bogus 2>&1) == "tintora: Option inconnue \"bogus\". "* ]] ||
    fail "Qt's line under LANGUAGE=fr: $(LANGUAGE=fr "$TINTORA_BIN" --bogus 2>&1)"
[[ $(LANGUAGE=fr LC_ALL=C "$TINTORA_BIN" --bogus 2>&1) == \
    "tintora: Unknown option 'bogus'. Try 'tintora --help'." ]] ||
    fail "LC_ALL=C LANGUAGE=fr is not English: $(LANGUAGE=fr LC_ALL=C "$TINTORA_BIN" --bogus 2>&1)"

# The help fits 79 terminal columns in every language (wc -L counts a wide
# character as two), and the usage's forms stand under one another.
for ts in "$TINTORA_SOURCE"/translations/tintora_*.ts; do
    language=${ts##*/tintora_}
    language=${language%.ts}
    LANGUAGE=$language LC_ALL=C.UTF-8 "$TINTORA_BIN" --help >"$out/help"
    width=$(LC_ALL=C.UTF-8 wc -L <"$out/help")
    [[ $width -le 79 ]] || fail "--help under LANGUAGE=$language is $width columns wide"
    columns=()
    while IFS= read -r line; do
        columns+=("$(printf '%s\n' "${line%% tintora *}" | LC_ALL=C.UTF-8 wc -L)")
    done < <(head -n 3 "$out/help")
    [[ ${columns[0]} == "${columns[1]}" && ${columns[1]} == "${columns[2]}" ]] ||
        fail "the usage's forms under LANGUAGE=$language stand at columns ${columns[*]}"
done

# With no DISPLAY in the environment, the window still opens on the display
# that Qt's own -display option names: the option was handed on to Qt.
env -u DISPLAY "$TINTORA_BIN" -display "$display" >"$out/app.log" 2>&1 &
APP_PID=$!
trap 'kill "$APP_PID" 2>/dev/null || true; rm -rf "$out"' EXIT
window=$(wait_for_window Tintora)
kill -0 "$APP_PID" || fail "the program given -display ended: $(cat "$out/app.log")"
# The window carries the application's icon, drawn sizes included.
icons=$(xprop -id "$window" _NET_WM_ICON)
for size in 16 32 48 64 128; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "the window has no ${size}px icon"
done
echo "--help, --version and wrong options behave; -display reached Qt (window $window)"
