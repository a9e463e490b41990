#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How Wine's loader reads a value's line of a registry file: its name, and
// its type and data, which a hex list may continue onto the lines after it.
// The parser reads each value once to learn its type and its lines; the data
// is read again from the same text when it is asked for.
namespace tintora::platform::wine_value_reader {

// A line of a file's text as Wine sees it: up to its line end (a CR before
// the LF is not part of it), and of that up to a NUL byte, as Wine reads C
// strings.
struct TextLine {
    std::string_view visible;
    std::size_t next = 0; // where the next line starts; the text's size after the last
};
TextLine lineAt(std::string_view text, std::size_t start);

// The name of the value whose line holds its "@" or opening quote at start,
// and where its data starts (past the "=" and the blanks that follow it);
// nothing when Wine makes no value of the line.
std::optional<std::size_t> readName(std::string_view line, std::size_t start, std::u16string& name);

struct ReadData {
    std::uint32_t type = 0; // none, when the data is malformed
    std::size_t lineCount = 1;
};

// Reads the data that starts at pos of the value's first line, and goes on
// in text from where the line after it starts. data, when given, receives it
// as the file holds it (strings in UTF-16 with their NUL); it is left empty
// when the data is malformed, which Wine keeps as a value of no type.
ReadData readData(std::string_view text, const TextLine& first, std::size_t pos,
                  std::vector<std::byte>* data);

// The name of the value whose line starts at offset of text.
std::u16string nameAt(std::string_view text, std::size_t offset);

} // namespace tintora::platform::wine_value_reader
