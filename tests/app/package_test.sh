#!/usr/bin/env bash
# Builds the Debian package of the build and checks its control data, its
# file list and the program inside it.
# Arguments: the build directory, the expected version.
source "$(dirname "$0")/../e2e/lib/common.sh"
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "tintora_${version}_${arch}.deb" ]] || fail "package named $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tintora ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ $(field Description) == *colour* ]] || fail "Description: $(field Description)"
# dpkg-shlibdeps computes the libraries with their lowest versions.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends" == *", $library (>= "* ]] || fail "Depends lacks $library: $depends"
done
[[ ", $depends," == *", qt6-qpa-plugins,"* ]] || fail "Depends lacks the platform plugins: $depends"

dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/files"
for path in ./usr/bin/tintora \
    ./usr/share/applications/org.tintora.Tintora.desktop \
    ./usr/share/metainfo/org.tintora.Tintora.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/org.tintora.Tintora.png \
    ./usr/share/icons/hicolor/32x32/apps/org.tintora.Tintora.png \
    ./usr/share/icons/hicolor/48x48/apps/org.tintora.Tintora.png \
    ./usr/share/icons/hicolor/64x64/apps/org.tintora.Tintora.png \
    ./usr/share/icons/hicolor/128x128/apps/org.tintora.Tintora.png \
    ./usr/share/icons/hicolor/scalable/apps/org.tintora.Tintora.svg \
    ./usr/share/man/man1/tintora.1.gz \
    ./usr/share/doc/tintora/copyright; do
    grep -qxF "$path" "$work/files" || fail "the package lacks $path"
done
# Everything lies under /usr, owned by root; no build or test files slip in.
! grep -v -e '^\./usr/' -e '^\./$' "$work/files" || fail "files outside /usr"
! grep -e test -e '\.a$' -e '\.h$' "$work/files" || fail "build or test files in the package"
! dpkg-deb --contents "$deb" | awk '{print $2}' | grep -vx root/root || fail "files not owned by root"

dpkg-deb --extract "$deb" "$work/unpacked"
output=$(env -u DISPLAY "$work/unpacked/usr/bin/tintora" --version) || fail "the packaged program failed"
[[ $output == "tintora $version" ]] || fail "the packaged program says '$output'"
echo "package $(basename "$deb") valid; Depends: $depends"
