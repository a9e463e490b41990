#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed desktop
# files the way the desktop's own tools read them.
# Arguments: the build directory, the binary folder the build was configured for.
source "$(dirname "$0")/../e2e/lib/common.sh"
source "$(dirname "$0")/desktop_entry.sh"
build=$1
bindir=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

prefix=$root/usr
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.tintora.Tintora

[[ -x $prefix/bin/tintora ]] || fail "bin/tintora is not installed"

# desktop-file-validate exits 0 on hints (two main categories, for instance),
# so whatever it prints fails the test.
desktop=$share/applications/$id.desktop
said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $said"
[[ -z $said ]] || fail "desktop-file-validate: $said"
grep -qx 'Categories=Graphics;' "$desktop" || fail "the desktop entry has other categories"
# KWin's screenshot interface answers only a program whose entry names its
# binary by the absolute path and lists the interface in the main group.
entry_key "$desktop" 'Desktop Entry' Exec | grep -qx "$bindir/tintora" ||
    fail "Exec is not the installed binary $bindir/tintora: $(entry_key "$desktop" 'Desktop Entry' Exec)"
entry_key "$desktop" 'Desktop Entry' X-KDE-DBUS-Restricted-Interfaces |
    grep -qx 'org.kde.KWin.ScreenShot2' || fail "the entry does not list KWin's screenshot interface"
entry_key "$desktop" 'Desktop Action messenger' Exec | grep -qx "$bindir/tintora --messenger" ||
    fail "no action that opens the messenger window"
entry_key "$desktop" 'Desktop Action pick' Exec | grep -qx "$bindir/tintora --pick --copy --notify" ||
    fail "no action that picks a colour"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"

# Pedantic: nothing but the upper-case letters of the reverse-DNS ID, which
# the desktop entry's name shares.
said=$(appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "metainfo not valid: $said"
issues=$(grep -E '^[EWIP]: ' <<<"$said" | grep -v ' cid-contains-uppercase-letter ' || true)
[[ -z $issues ]] || fail "appstreamcli validate --pedantic: $issues"
# The tree check also ties the metainfo to the installed desktop entry.
appstreamcli validate-tree --no-net "$root" || fail "installed tree not valid"

# png_size FILE: prints "WIDTHxHEIGHT" from the PNG header.
png_size() {
    local width height
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$1")
    echo "${width}x${height}"
}
for size in 16 32 48 64 128; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $png ]] || fail "no ${size}px icon"
    [[ $(png_size "$png") == "${size}x${size}" ]] || fail "$png is $(png_size "$png")"
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg' "$svg" || fail "no scalable icon"

page=$share/man/man1/tintora.1.gz
[[ -f $page ]] || fail "no manual page"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$root/man.err") ||
    fail "man -l failed: $(cat "$root/man.err")"
! grep -qi -e warning -e error "$root/man.err" || fail "man page warnings: $(cat "$root/man.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT; do
    grep -qx "$section" <<<"$rendered" || fail "the manual page has no $section"
done
for option in --messenger --pick --format --copy; do
    grep -q -- "$option" <<<"$rendered" || fail "the manual page does not name $option"
done

[[ -f $share/doc/tintora/LICENSE ]] || fail "no licence file"
echo "installed tree valid: $(find "$root" -type f | wc -l) files"
