#!/usr/bin/env bash
# Writes the desktop entry and the metainfo from two small translation files,
# the way the build does, and checks what they carry: each finished
# translation of its own context under its language, nothing else changed,
# and both files as clean for the desktop's tools as the English ones.
# Arguments: the source directory, the folder of the English templates.
# Environment: CMAKE, LCONVERT, MSGGREP, MSGFMT.
source "$(dirname "$0")/../e2e/lib/common.sh"
source "$(dirname "$0")/desktop_entry.sh"
source_dir=$1
english=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

id=org.tintora.Tintora
fixtures=$source_dir/tests/data/translations
desktop=$work/$id.desktop
metainfo=$work/$id.metainfo.xml
"$CMAKE" -DTS_FILES="$fixtures/tintora_de.ts|$fixtures/tintora_ja.ts" \
    -DDESKTOP_TEMPLATE="$english/$id.desktop" -DMETAINFO_TEMPLATE="$english/$id.metainfo.xml" \
    -DDESKTOP_OUTPUT="$desktop" -DMETAINFO_OUTPUT="$metainfo" -DWORK_DIR="$work/po" \
    -DITS_DIR="$source_dir/data/gettext" \
    -DLCONVERT="$LCONVERT" -DMSGGREP="$MSGGREP" -DMSGFMT="$MSGFMT" \
    -P "$source_dir/cmake/TranslateDesktopFiles.cmake" || fail "the translation step failed"

# group|key|value: each translated key the fixtures give. The action's name
# is the desktop entry's translation, not the main window's of the same text;
# the unfinished GenericName[de] and everything the fixtures leave out stay out.
while IFS='|' read -r group key value; do
    [[ $(entry_key "$desktop" "$group" "$key") == "$value" ]] ||
        fail "[$group] $key is '$(entry_key "$desktop" "$group" "$key")', not '$value'"
done <<'EOF_KEYS'
Desktop Entry|Name[ja]|ティントラ
Desktop Entry|Comment[de]|Eine Farbe mischen oder vom Bildschirm aufnehmen und als HTML-Code oder Messenger-Farbwert kopieren
Desktop Entry|Comment[ja]|色を作り、または画面から拾い、HTML コードやメッセンジャーの色の値としてコピーします
Desktop Entry|Keywords[de]|Farbe;Pipette;Farbwähler;
Desktop Action pick|Name[de]|Farbe aufnehmen
EOF_KEYS
translated=$(grep -c '^[A-Za-z]\+\[' "$desktop" || true)
[[ $translated == 5 ]] || fail "$translated translated keys, not 5: $(grep '^[A-Za-z]\+\[' "$desktop")"
# Without its translated lines the entry is the English one, line for line.
diff -u "$english/$id.desktop" <(grep -v '^[A-Za-z]\+\[' "$desktop") ||
    fail "the entry differs from the English one beyond its translations"

grep -qxF '  <summary xml:lang="de">Farben mischen, aufnehmen &amp; umrechnen</summary>' "$metainfo" ||
    fail "no German summary, its & written as &amp;"
grep -qxF '  <summary xml:lang="ja">色を作り、拾い、変換する</summary>' "$metainfo" ||
    fail "no Japanese summary"
grep -qxF '      <li xml:lang="de">als Farbfeld;</li>' "$metainfo" ||
    fail "no German item of the description's list"
[[ $(grep -c 'xml:lang=' "$metainfo") == 3 ]] ||
    fail "other translated elements: $(grep 'xml:lang=' "$metainfo")"
diff -u "$english/$id.metainfo.xml" <(grep -v 'xml:lang=' "$metainfo") ||
    fail "the metainfo differs from the English one beyond its translations"

said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $said"
[[ -z $said ]] || fail "desktop-file-validate: $said"
said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "metainfo not valid: $said"
issues=$(grep -E '^[EWIP]: ' <<<"$said" | grep -v ' cid-contains-uppercase-letter ' || true)
[[ -z $issues ]] || fail "appstreamcli validate --pedantic: $issues"
echo "translated desktop files valid: $translated desktop keys, 3 metainfo elements"
