/*
 * Turns the text of one value into its name, type and bytes. lineAt cuts out the visible line,
 * readName decodes the name and gives the position of the data, and readData goes on from there,
 * fetching further lines itself when a hex list continues. A position from readName is valid only
 * in the line it was read from, so the same TextLine must be handed on to readData. With no data
 * buffer the reading takes the same path and gives the same type and line count.
 */
#include "platform/registry/wine_text_scan_p.h"
#include "platform/registry/wine_value_reader_p.h"

#include "platform/api/hex_digit.h"
#include "platform/api/registry_store.h"
#include "platform/registry/wine_registry_text.h"

namespace tintora::platform::wine_value_reader {
namespace {

namespace text = wine_registry_text;
namespace type = registry_type;

using wine_text_scan::readHexNumber;
using wine_text_scan::skipBlanks;

// Wine does not create a value whose name is longer than this (in UTF-16 units).
constexpr std::size_t kLongestValueName = 16383;

// Low byte first, whatever this machine's byte order: 0x0041 becomes 41 00.
void appendUnits(const std::u16string& units, std::vector<std::byte>& bytes) {
    bytes.reserve(bytes.size() + units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::byte>(unit & 0xFF));
        bytes.push_back(static_cast<std::byte>(unit >> 8));
    }
}

// Reads one value's data and is used for a single run: line_ moves forward with each continued
// line and lineCount_ grows with it. The text behind the views and the data buffer belong to the
// caller and must stay alive meanwhile.
class DataReader {
public:
    DataReader(std::string_view text, const TextLine& first, std::vector<std::byte>* data)
        : text_(text), line_(first), data_(data) {}

    ReadData run(std::size_t pos) {
        ReadData result;
        if (!read(pos, result.type)) {
            // Bytes collected before the fault was met are dropped, and a type that read had
            // already set is undone. The line count stays, so the lines gone through still belong
            // to the value.
            result.type = type::None;
            if (data_ != nullptr) {
                data_->clear();
            }
        }
        result.lineCount = lineCount_;
        return result;
    }

private:
    bool read(std::size_t pos, std::uint32_t& valueType) {
        const std::string_view line = line_.visible;
        const std::string_view rest = line.substr(pos);
        const auto startsWith = [&](std::string_view tag) {
            return rest.substr(0, tag.size()) == tag;
        };
        if (startsWith("\"")) {
            return readString(pos + 1, type::String, valueType);
        }
        if (startsWith("str:\"")) {
            return readString(pos + 5, type::String, valueType);
        }
        if (startsWith("str(2):\"")) {
            return readString(pos + 8, type::ExpandString, valueType);
        }
        if (startsWith("str(7):\"")) {
            return readString(pos + 8, type::MultiString, valueType);
        }
        if (startsWith("dword:")) {
            // Read as strtoul reads it, never checked, cut to 32 bits.
            const auto number = static_cast<std::uint32_t>(readHexNumber(line, pos + 6).value);
            valueType = type::Dword;
            if (data_ != nullptr) {
                // Stored low byte first: "dword:00000102" gives 02 01 00 00.
                for (int shift = 0; shift < 32; shift += 8) {
                    data_->push_back(static_cast<std::byte>((number >> shift) & 0xFF));
                }
            }
            return true;
        }
        if (startsWith("hex:")) {
            valueType = type::Binary;
            return readHex(pos + 4);
        }
        if (startsWith("hex(")) {
            // The type as strtoul reads it, cut to 32 bits; with no digits at
            // all, "hex():" is type 0.
            const auto number = readHexNumber(line, pos + 4);
            // With no digits, number.end is still the place after the "(", so the same test
            // accepts "hex():". For "hex(7):" it finds the "):" after the 7, and the bytes start
            // two characters further on.
            if (line.substr(number.end, 2) != "):") {
                return false;
            }
            valueType = static_cast<std::uint32_t>(number.value);
            return readHex(number.end + 2);
        }
        return false;
    }

    bool readString(std::size_t pos, std::uint32_t stringType, std::uint32_t& valueType) {
        std::u16string units;
        // pos is just past the opening quote. A string must close on its own line, as only a hex
        // list continues; what follows the closing quote is not looked at.
        if (!text::unescape(line_.visible, pos, '"', units)) {
            return false;
        }
        units += u'\0'; // loaded strings always get their NUL
        valueType = stringType;
        if (data_ != nullptr) {
            appendUnits(units, *data_);
        }
        return true;
    }

    // A comma-separated list of bytes in hex, continued onto the next line
    // after a "\".
    bool readHex(std::size_t pos) {
        std::string_view line = line_.visible;
        while (true) {
            // An item must start with a hex digit, so a sign is refused here although
            // readHexNumber would take it. The comma is optional: "12 34" gives two bytes, while
            // "1234" is one number above 0xFF and fails. In "01,,02" the second comma is no digit,
            // which ends this loop and makes the data malformed below. An empty list is valid and
            // gives no bytes.
            while (pos < line.size() && hexDigitValue(line[pos]) >= 0) {
                // Each item as strtoul reads it: "0x12" is one byte.
                const auto number = readHexNumber(line, pos);
                if (number.value > 0xFF) {
                    return false;
                }
                pos = number.end;
                if (data_ != nullptr) {
                    data_->push_back(static_cast<std::byte>(number.value));
                }
                pos = skipBlanks(line, pos);
                if (pos < line.size() && line[pos] == ',') {
                    pos = skipBlanks(line, pos + 1);
                }
            }
            pos = skipBlanks(line, pos);
            if (pos == line.size()) {
                return true;
            }
            if (line[pos] != '\\') {
                return false;
            }
            // Continued: what follows the "\" is ignored, and so are the
            // blanks that start the next line.
            if (line_.next >= text_.size()) {
                return false;
            }
            line_ = lineAt(text_, line_.next);
            ++lineCount_;
            line = line_.visible;
            pos = skipBlanks(line, 0);
        }
    }

    std::string_view text_;
    TextLine line_;
    std::vector<std::byte>* data_;
    std::size_t lineCount_ = 1;
};

} // namespace

TextLine lineAt(std::string_view text, std::size_t start) {
    const std::size_t newline = text.find('\n', start);
    TextLine line;
    std::size_t end = text.size();
    line.next = text.size();
    if (newline != std::string_view::npos) {
        // The test against start keeps an empty line from looking at a character before it, which
        // would put end ahead of start. In "ab\r\n" read from 0, end is 2 and next is 4. A last
        // line without a line feed keeps its CR, which later counts as a blank.
        end = newline > start && text[newline - 1] == '\r' ? newline - 1 : newline;
        line.next = newline + 1;
    }
    line.visible = text.substr(start, end - start);
    // Only the visible part is cut at a NUL; next was already set from the line feed, so the rest
    // of that line is skipped, not read as a line of its own.
    if (const std::size_t nul = line.visible.find('\0'); nul != std::string_view::npos) {
        line.visible = line.visible.substr(0, nul);
    }
    return line;
}

// start must be a position inside the line, and any character there but "@" is taken for the
// opening quote, so the caller checks it first. For "@" the name is left as it was passed in,
// which is why callers pass an empty one. In "ab" = "x", quotes included, the name ends at 4, the
// "=" is at 5, and the result is 7, the quote that opens the data.
std::optional<std::size_t> readName(std::string_view line, std::size_t start,
                                    std::u16string& name) {
    std::size_t pos = 0;
    if (line[start] == '@') {
        pos = start + 1;
    } else {
        const auto end = text::unescape(line, start + 1, '"', name);
        // A name of 16383 units is accepted, one of 16384 is not.
        if (!end || name.size() > kLongestValueName) {
            return std::nullopt;
        }
        pos = *end;
    }
    pos = skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=') {
        return std::nullopt;
    }
    return skipBlanks(line, pos + 1);
}

ReadData readData(std::string_view text, const TextLine& first, std::size_t pos,
                  std::vector<std::byte>* data) {
    return DataReader(text, first, data).run(pos);
}

std::u16string nameAt(std::string_view text, std::size_t offset) {
    const TextLine line = lineAt(text, offset);
    std::u16string name;
    readName(line.visible, skipBlanks(line.visible, 0), name);
    return name;
}

} // namespace tintora::platform::wine_value_reader
