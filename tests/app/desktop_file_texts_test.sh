#!/usr/bin/env bash
# The texts marked for translation in data/desktop_file_texts.cpp are the
# desktop entry's and the metainfo's, word for word: a text the templates hold
# and the marks lack goes untranslated, a mark the templates lack is work for
# the translators that nothing uses. gettext's xgettext reads the templates as
# the build's msgfmt does, lupdate reads the marks as it does for the
# translation files.
# Arguments: the source directory. Environment: LUPDATE, LCONVERT.
source "$(dirname "$0")/../e2e/lib/common.sh"
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

id=org.tintora.Tintora
"$LUPDATE" -silent "$source_dir/data/desktop_file_texts.cpp" -ts "$work/marks.ts" ||
    fail "lupdate failed"
"$LCONVERT" -i "$work/marks.ts" -of po -o "$work/marks.po" || fail "lconvert failed"

# texts FILE: the file's texts, one a line, sorted.
texts() {
    msgcat --no-wrap "$1" | sed -n 's/^msgid "\(.\+\)"$/\1/p' | sort
}

xgettext -L Desktop -o "$work/desktop.pot" "$source_dir/data/$id.desktop.in" ||
    fail "xgettext failed on the desktop entry"
xgettext --its="$source_dir/data/gettext/its/tintora-metainfo.its" -o "$work/metainfo.pot" \
    "$source_dir/data/$id.metainfo.xml.in" || fail "xgettext failed on the metainfo"

for pair in DesktopEntry:desktop Metainfo:metainfo; do
    context=${pair%%:*} template=${pair#*:}
    msggrep --msgctxt -e "^$context|\$" -o "$work/$context.po" "$work/marks.po"
    diff -u --label "$template template" --label "$context marks" \
        <(texts "$work/$template.pot") <(texts "$work/$context.po") ||
        fail "the $context marks differ from the $template template's texts (above)"
done
echo "marked texts: $(texts "$work/DesktopEntry.po" | wc -l) of the desktop entry," \
    "$(texts "$work/Metainfo.po" | wc -l) of the metainfo"
