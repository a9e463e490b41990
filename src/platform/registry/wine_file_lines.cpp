/*
 * Cuts a line at its first NUL and measures how many lines a value covers, leaving the parsing to
 * wine_value_reader.
 */
#include "platform/registry/wine_file_lines_p.h"
#include "platform/registry/wine_value_reader_p.h"

namespace tintora::platform::wine_file_lines {

std::string_view visibleLine(const WineRegistryFile& file, std::size_t index) {
    std::string_view line = file.line(index);
    const std::size_t nul = line.find('\0');
    return nul == std::string_view::npos ? line : line.substr(0, nul);
}

std::optional<std::size_t> valueLineCount(const WineRegistryFile& file, std::size_t index,
                                          std::string_view line, std::size_t start,
                                          std::u16string& name) {
    const auto pos = wine_value_reader::readName(line, start, name);
    if (!pos) {
        return std::nullopt;
    }
    const FileLine first = file.lines[index];
    // The offset is where the next line starts, taken from the whole line and not its visible
    // part: offset 100, length 20 and a 2-byte line end give 122.
    const wine_value_reader::TextLine firstLine{line,
                                                first.offset + first.length + first.endLength};
    return wine_value_reader::readData(file.bytes, firstLine, *pos, nullptr).lineCount;
}

} // namespace tintora::platform::wine_file_lines
