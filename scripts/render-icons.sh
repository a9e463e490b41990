#!/usr/bin/env bash
# Renders the PNG icons of the hicolor theme from their SVG sources. Run it by
# hand after changing an SVG and commit the PNGs, so that the build needs no
# SVG tool. Needs rsvg-convert (Debian package librsvg2-bin).
# The 16 px icon has its own simpler drawing; every other size comes from the
# scalable icon.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
icons=$top/data/icons
id=org.tintora.Tintora

for size in 16 32 48 64 128; do
    source=$icons/hicolor/scalable/apps/$id.svg
    [[ $size -eq 16 ]] && source=$icons/source/$id-16.svg
    mkdir -p "$icons/hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --output \
        "$icons/hicolor/${size}x${size}/apps/$id.png" "$source"
done
