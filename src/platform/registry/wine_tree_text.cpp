/*
 * Answers questions about a registry file's names, blocks and values by reading the attached
 * file's text anew at the offsets and line numbers it is given. attach must come before the other
 * calls, and the file must outlive its use here, as only a pointer to it is held. Single values
 * are decoded by the value reader, while block walks the file's lines from a header on. Nothing
 * read is kept between calls.
 */
#include "platform/registry/wine_file_lines_p.h"
#include "platform/registry/wine_text_scan_p.h"
#include "platform/registry/wine_tree_text_p.h"
#include "platform/registry/wine_value_reader_p.h"

#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_text.h"

#include <vector>

namespace tintora::platform {

namespace {

namespace text = wine_registry_text;

using TextLine = wine_value_reader::TextLine;
using wine_file_lines::valueLineCount;
using wine_file_lines::visibleLine;
using wine_text_scan::skipBlanks;

} // namespace

std::string WineTreeText::keyName(std::uint32_t offset, std::uint32_t length) const {
    std::u16string name;
    // offset must lie within the text, or substr throws; a length that runs past the end is cut.
    text::unescape(std::string_view(file_->bytes).substr(offset, length), 0, ']', name);
    return registry_names::nameToUtf8(name);
}

// Most names are printable ASCII with nothing escaped: folded straight
// from the text, without decoding them to UTF-8 and back. Look-ups and
// the index of a key's sub-keys fold names many times.
std::u16string WineTreeText::foldedKeyName(std::uint32_t offset, std::uint32_t length) const {
    const std::string_view spelled = std::string_view(file_->bytes).substr(offset, length);
    std::u16string folded(spelled.size(), u'\0');
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        const char c = spelled[i];
        // A byte of 0x80 or above fails one of the first two tests whether char is signed or not.
        // An unescaped "]" would end the name in decoding, so it takes the slow way too.
        if (c < ' ' || c > '~' || c == '\\' || c == ']') {
            return registry_names::foldName(keyName(offset, length));
        }
        folded[i] = static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return folded;
}

// The block's lines as the reader went through them: up to the next
// header, with the last "#time" line and the last option or value line.
KeyBlock WineTreeText::block(std::uint32_t headerLine) const {
    KeyBlock block{headerLine, 0, std::nullopt, headerLine};
    const std::string_view header = visibleLine(*file_, headerLine);
    std::u16string path;
    // The scan starts just past the "[", so headerLine must be a key's header. headerEnd is a
    // position within the visible line, and 0 when no "]" closes the name.
    block.headerEnd = static_cast<std::uint32_t>(
        text::unescape(header, skipBlanks(header, 0) + 1, ']', path).value_or(0));
    for (std::size_t index = headerLine + 1; index < file_->lines.size(); ++index) {
        const std::string_view line = visibleLine(*file_, index);
        const std::size_t start = skipBlanks(line, 0);
        if (start == line.size()) {
            continue;
        }
        if (line[start] == '[') {
            break;
        }
        if (line[start] == '@' || line[start] == '"') {
            std::u16string name;
            // Steps over the lines a value continues on, so that none of them is taken for a
            // header or a "#" line. A value of three lines at index 10 moves index and lastLine to
            // 12, and the loop goes on at 13. A line that makes no value leaves lastLine alone.
            if (const auto lineCount = valueLineCount(*file_, index, line, start, name)) {
                index += *lineCount - 1;
                block.lastLine = static_cast<std::uint32_t>(index);
            }
        } else if (line[start] == '#') {
            // Wine takes the last "#time" line of a block; that is the one to update.
            if (line.substr(start, 6) == "#time=") {
                block.timeLine = static_cast<std::uint32_t>(index);
            }
            block.lastLine = static_cast<std::uint32_t>(index);
        }
    }
    return block;
}

std::string WineTreeText::valueName(std::uint32_t offset) const {
    return registry_names::nameToUtf8(wine_value_reader::nameAt(file_->bytes, offset));
}

TreeText::Data WineTreeText::valueData(std::uint32_t offset) const {
    const TextLine line = wine_value_reader::lineAt(file_->bytes, offset);
    std::u16string name;
    std::vector<std::byte> data;
    Data out;
    out.type = registry_type::None;
    // The data's position is known only after the name has been read, so the name is decoded here
    // and then dropped. If that fails, the type stays None and data stays empty.
    if (const auto pos =
            wine_value_reader::readName(line.visible, skipBlanks(line.visible, 0), name)) {
        out.type = wine_value_reader::readData(file_->bytes, line, *pos, &data).type;
    }
    out.bytes = storeDataFromFileData(out.type, data);
    return out;
}

FileSpan WineTreeText::valueLines(std::uint32_t offset) const {
    const TextLine line = wine_value_reader::lineAt(file_->bytes, offset);
    std::u16string name;
    FileSpan span{static_cast<std::uint32_t>(file_->lines.lineOf(offset)), 1, 0};
    // With no buffer given, readData goes through the same lines without collecting bytes. A line
    // whose name cannot be read counts as one line.
    if (const auto pos =
            wine_value_reader::readName(line.visible, skipBlanks(line.visible, 0), name)) {
        span.lineCount = static_cast<std::uint32_t>(
            wine_value_reader::readData(file_->bytes, line, *pos, nullptr).lineCount);
    }
    return span;
}

} // namespace tintora::platform
