#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, the way a Debian
# or Ubuntu user would (dpkg-buildpackage), and checks it: lintian with no
# error and no warning that lacks an override, the changelog's version, the
# control data, the file list and the program inside it.
# Arguments: the source directory, the expected version.
source "$(dirname "$0")/../e2e/lib/common.sh"
source "$(dirname "$0")/desktop_entry.sh"
source_dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# lintian leaves folders of its own in the temporary folder; they go with $work.
mkdir "$work/tmp"
export TMPDIR=$work/tmp

# A copy of what the tree holds, without build folders or the repository's
# history: from git's file list where the tree is a checkout (changes not yet
# committed included), else everything but the build folders.
tree=$work/tintora
mkdir "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && while IFS= read -r -d '' file; do
            [[ -e $file ]] && printf '%s\0' "$file"
        done) | (cd "$source_dir" && xargs -0 cp --parents -t "$tree")
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi

changelog_version=$(cd "$tree" && dpkg-parsechangelog --show-field Version)
[[ $changelog_version == "$version" ]] ||
    fail "debian/changelog says $changelog_version, the project $version"

# As many build jobs as cores, unless TINTORA_PACKAGE_JOBS says otherwise.
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=${TINTORA_PACKAGE_JOBS:-$(nproc)}" \
    dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
    fail "dpkg-buildpackage failed: $(tail -n 40 "$work/build.log")"

arch=$(dpkg --print-architecture)
deb=$work/tintora_${version}_${arch}.deb
changes=$work/tintora_${version}_${arch}.changes
[[ -f $deb && -f $changes ]] || fail "no package tintora_${version}_${arch}: $(ls "$work")"

# Errors and warnings fail; a warning that the package means to keep has an
# override with its reason in debian/. Lintian as root says so on stderr.
lintian --fail-on error,warning "$changes" \
    >"$work/lintian.log" 2>"$work/lintian.err" ||
    fail "lintian: $(cat "$work/lintian.log" "$work/lintian.err")"
! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian reported the tags above"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tintora ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Recommends) == *qt6-wayland* && $(field Recommends) == *xdg-desktop-portal* &&
    $(field Recommends) == *qt6-translations-l10n* ]] ||
    fail "Recommends: $(field Recommends)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends" == *", $library (>= "* ]] || fail "Depends lacks $library: $depends"
done
# Qt loads its platform plugin at run time, which no tool can see.
[[ ", $depends," == *", qt6-qpa-plugins,"* ]] || fail "Depends lacks the platform plugins: $depends"
# The screens' native geometry comes through Qt's platform interface, bound to
# the Qt the package was built with.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')
[[ ", $depends," == *", qt6-base-abi (= $qt_version),"* ]] ||
    fail "Depends lacks the Qt it was built with: $depends"

dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -v '/$' | sort >"$work/files"
sort >"$work/expected" <<'EOF'
./usr/bin/tintora
./usr/share/applications/org.tintora.Tintora.desktop
./usr/share/doc/tintora/changelog.gz
./usr/share/doc/tintora/copyright
./usr/share/icons/hicolor/128x128/apps/org.tintora.Tintora.png
./usr/share/icons/hicolor/16x16/apps/org.tintora.Tintora.png
./usr/share/icons/hicolor/32x32/apps/org.tintora.Tintora.png
./usr/share/icons/hicolor/48x48/apps/org.tintora.Tintora.png
./usr/share/icons/hicolor/64x64/apps/org.tintora.Tintora.png
./usr/share/icons/hicolor/scalable/apps/org.tintora.Tintora.svg
./usr/share/man/man1/tintora.1.gz
./usr/share/metainfo/org.tintora.Tintora.metainfo.xml
EOF
diff -u "$work/expected" "$work/files" >"$work/files.diff" ||
    fail "the package's files differ from the list: $(cat "$work/files.diff")"
! dpkg-deb --contents "$deb" | awk '{print $2}' | grep -vx root/root || fail "files not owned by root"

dpkg-deb --extract "$deb" "$work/unpacked"
cmp -s "$tree/debian/copyright" "$work/unpacked/usr/share/doc/tintora/copyright" ||
    fail "the package's copyright is not debian/copyright"
# KWin's screenshot interface answers the packaged program through its entry.
entry=$work/unpacked/usr/share/applications/org.tintora.Tintora.desktop
[[ $(entry_key "$entry" 'Desktop Entry' Exec) == /usr/bin/tintora ]] ||
    fail "the entry's Exec is not /usr/bin/tintora: $(entry_key "$entry" 'Desktop Entry' Exec)"
[[ $(entry_key "$entry" 'Desktop Entry' X-KDE-DBUS-Restricted-Interfaces) == org.kde.KWin.ScreenShot2 ]] ||
    fail "the packaged entry does not list KWin's screenshot interface"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/unpacked/usr/bin/tintora" --version) ||
    fail "the packaged program failed"
[[ $output == "tintora $version" ]] || fail "the packaged program says '$output'"
echo "package $(basename "$deb") valid; Depends: $depends"
