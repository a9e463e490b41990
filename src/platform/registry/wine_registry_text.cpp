/*
 * Turns the escaped text of a registry file into UTF-16 units and back. Reading walks the line
 * once and stops just past the first terminator that no backslash hides, so the caller can go on
 * from the returned index. Writing gives plain ASCII and pads a numeric escape when the next
 * character would otherwise be read as one more of its digits. The two directions share no state,
 * but the digit limits of the reader decide the padding of the writer.
 */
#include "platform/registry/wine_registry_text.h"

#include "platform/api/hex_digit.h"
#include "platform/registry/registry_names.h"

namespace tintora::platform::wine_registry_text {
namespace {

bool isOctal(char16_t c) {
    return c >= '0' && c <= '7';
}
// The range check comes before the cast, which would cut U+0141 down to 0x41 and take it for the
// digit A.
bool isAsciiHexDigit(char16_t c) {
    return c < 0x80 && hexDigitValue(static_cast<char>(c)) >= 0;
}

const char* namedEscape(char16_t c) {
    switch (c) {
    case 7:
        return "\\a";
    case 8:
        return "\\b";
    case 9:
        return "\\t";
    case 10:
        return "\\n";
    case 11:
        return "\\v";
    case 12:
        return "\\f";
    case 13:
        return "\\r";
    case 27:
        return "\\e";
    default:
        return nullptr;
    }
}

} // namespace

// On failure, text keeps the units read so far. unitEnds must start with as many entries as text
// has units, since only the difference is filled in.
std::optional<std::size_t> unescape(std::string_view line, std::size_t start, char terminator,
                                    std::u16string& text, std::vector<std::uint32_t>* unitEnds) {
    std::size_t i = start;
    // Runs after every pass, also those left by continue. Both halves of a surrogate pair get the
    // same end, that of their whole UTF-8 sequence.
    const auto noteEnds = [&] {
        while (unitEnds != nullptr && unitEnds->size() < text.size()) {
            unitEnds->push_back(static_cast<std::uint32_t>(i));
        }
    };
    for (; i < line.size(); noteEnds()) {
        const char c = line[i];
        if (c == terminator) {
            return i + 1;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            char32_t codePoint = 0;
            const std::size_t length = registry_names::decodeUtf8(line, i, codePoint);
            if (length == 0) {
                ++i; // an invalid byte is dropped
            } else {
                text += registry_names::utf8ToUtf16(line.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c != '\\') {
            text += static_cast<char16_t>(c);
            ++i;
            continue;
        }
        ++i;
        if (i >= line.size()) {
            return std::nullopt;
        }
        const char e = line[i];
        switch (e) {
        case 'a':
            text += u'\a', ++i;
            continue;
        case 'b':
            text += u'\b', ++i;
            continue;
        case 'e':
            text += char16_t{27}, ++i;
            continue;
        case 'f':
            text += u'\f', ++i;
            continue;
        case 'n':
            text += u'\n', ++i;
            continue;
        case 'r':
            text += u'\r', ++i;
            continue;
        case 't':
            text += u'\t', ++i;
            continue;
        case 'v':
            text += u'\v', ++i;
            continue;
        case 'x': {
            ++i;
            unsigned value = 0;
            int digits = 0;
            // At most four digits are taken, so the value fits one unit; with none, the escape
            // stands for the letter x.
            while (digits < 4 && i < line.size() && hexDigitValue(line[i]) >= 0) {
                value = value * 16 + static_cast<unsigned>(hexDigitValue(line[i]));
                ++i, ++digits;
            }
            text += digits == 0 ? u'x' : static_cast<char16_t>(value);
            continue;
        }
        default:
            break;
        }
        if (e >= '0' && e <= '7') {
            unsigned value = 0;
            int digits = 0;
            while (digits < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7') {
                value = value * 8 + static_cast<unsigned>(line[i] - '0');
                ++i, ++digits;
            }
            text += static_cast<char16_t>(value);
            continue;
        }
        // Any other escaped character stands for itself; an escaped byte of a
        // UTF-8 sequence is taken with its sequence.
        if (static_cast<unsigned char>(e) >= 0x80) {
            // The index now rests on the lead byte, so the next pass decodes the whole sequence
            // and only the backslash is lost.
            continue;
        }
        text += static_cast<char16_t>(e);
        ++i;
    }
    return std::nullopt;
}

std::string escape(std::u16string_view text, EscapeFor use) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const char16_t next = i + 1 < text.size() ? text[i + 1] : char16_t{0};
        const bool hasNext = i + 1 < text.size();
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"' && use == EscapeFor::ValueText) {
            out += "\\\"";
        } else if ((c == '[' || c == ']') && use == EscapeFor::KeyName) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x80) {
            out += "\\x";
            // Before a hex digit all four places are filled: U+00E9 and then "a" gives \x00e9a,
            // where \xe9a would read back as the single unit 0xE9A.
            out += lowerHexDigits(c, hasNext && isAsciiHexDigit(next) ? 4 : 1);
        } else if (c < 0x20) {
            if (const char* named = namedEscape(c)) {
                out += named;
            } else {
                out += '\\';
                // Unit 1 before "2" becomes \0012, since \12 would read back as unit 10; before
                // "9" a plain \1 is enough.
                const bool padded = hasNext && isOctal(next);
                std::string digits;
                unsigned value = c;
                // The body runs at least once, so that unit 0 still gets its digit.
                do {
                    digits.insert(digits.begin(), static_cast<char>('0' + (value & 7)));
                    value >>= 3;
                } while (value != 0);
                while (padded && digits.size() < 3) {
                    digits.insert(digits.begin(), '0');
                }
                out += digits;
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace tintora::platform::wine_registry_text
