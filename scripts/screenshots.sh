#!/usr/bin/env bash
# Takes the README's screenshots of the main window's two layouts from the
# real app in a private X session. Needs ImageMagick's `import`
# (apt-get install imagemagick). Usage: scripts/screenshots.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
app="${1:-$top/build}/src/app/tintora"
[[ -x "$app" ]] || { echo "build the app first (scripts/build.sh)" >&2; exit 1; }
command -v import >/dev/null || { echo "needs ImageMagick's import" >&2; exit 1; }

if [[ -z "${TINTORA_IN_SESSION:-}" ]]; then
    TINTORA_IN_SESSION=1 TINTORA_SCREEN=800x600x24 exec "$top/scripts/xsession.sh" "$0" "$@"
fi

out="$top/docs/screenshots"
mkdir -p "$out"
"$app" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    sleep 0.05
done
[[ -n "${window:-}" ]] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
# A colour typed into the code box, then the compact layout.
click 40 212
xdotool key ctrl+a
xdotool type --delay 20 '#3A7BD5'
xdotool key Tab
sleep 0.3
import -window "$window" -frame "$out/compact.png"

# The expanded layout, with the sample text in that colour on a light one.
click 172 212                                  # the layout switch
click 316 192                                  # Set Fgd
click 40 212
xdotool key ctrl+a
xdotool type --delay 20 '#F4F1EA'
xdotool key Tab
click 236 192                                  # Set Bgrd
click 40 212
xdotool key ctrl+a
xdotool type --delay 20 '#3A7BD5'
xdotool key Tab
sleep 0.3
import -window "$window" -frame "$out/expanded.png"
echo "wrote $out/compact.png and $out/expanded.png"
