/*
 * Converts registry names and other text between UTF-8 and UTF-16, and compares names without
 * regard to case. Two inner converters do the work, and a flag decides on lone surrogates: the
 * name functions keep them, the plain text functions treat them as invalid. Comparison folds both
 * names to UTF-16 first, because case is mapped one code unit at a time.
 */
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_case_table_p.h"

#include <algorithm>

namespace tintora::platform::registry_names {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Returns the number of bytes used, or 0 for malformed input, which leaves codePoint alone; i must
// lie inside the text. For E2 82 AC the value starts as 2, becomes 0x82, then 0x20AC, and 3 is
// returned.
std::size_t decode(std::string_view text, std::size_t i, char32_t& codePoint, bool surrogates) {
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(text[k]);
    };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum refuses overlong forms: C0 80 would give 0, which belongs in one byte.
    if (value < minimum || value > 0x10FFFF ||
        (!surrogates && value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Wine lower-cases each UTF-16 code unit with a table of its own, which keeps
// apart some pairs that the C library joins (İ and i, the Kelvin sign and k,
// the title-case digraphs and their small forms) and leaves surrogates and so
// every supplementary character as they are.
char16_t lowerUnit(char16_t unit) {
    if (unit < 0x80) {
        return (unit >= 'A' && unit <= 'Z') ? static_cast<char16_t>(unit + 32) : unit;
    }
    // A binary search, so the table must stay sorted by unit; a unit not in it is its own lower
    // case.
    const CaseUnit* const end = kWineLowerCase + kWineLowerCaseSize;
    const CaseUnit* const found =
        std::lower_bound(kWineLowerCase, end, unit, [](const CaseUnit& entry, char16_t wanted) {
            return entry.unit < wanted;
        });
    return found != end && found->unit == unit ? found->lower : unit;
}

std::u16string toUtf16(std::string_view text, InvalidUtf8 invalid, bool surrogates) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c, surrogates);
        if (length == 0) {
            if (invalid == InvalidUtf8::Replace) {
                out += static_cast<char16_t>(kReplacement);
            }
            // Steps over one byte only, so that a good character right after a broken one is not
            // lost; the cut-off sequence E2 82 gives two replacements.
            ++i;
            continue;
        }
        i += length;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D
            // DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view text, bool surrogates) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A proper pair is joined whatever the flag says; a lone half that the flag keeps goes out
        // as three bytes, D800 as ED A0 80.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (!surrogates && c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace

std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& codePoint) {
    return decode(text, i, codePoint, false);
}

std::u16string utf8ToUtf16(std::string_view text, InvalidUtf8 invalid) {
    return toUtf16(text, invalid, false);
}

std::string utf16ToUtf8(std::u16string_view text) {
    return toUtf8(text, false);
}

// Keeps lone surrogates so that nameToUtf16 can restore the name unit for unit.
std::string nameToUtf8(std::u16string_view name) {
    return toUtf8(name, true);
}

std::u16string nameToUtf16(std::string_view utf8Name) {
    return toUtf16(utf8Name, InvalidUtf8::Replace, true);
}

std::u16string foldName(std::string_view utf8Name) {
    std::u16string units = nameToUtf16(utf8Name);
    for (char16_t& unit : units) {
        unit = lowerUnit(unit);
    }
    return units;
}

// Orders by folded code unit, not by code point: a supplementary character, held as surrogates,
// sorts before U+E000 to U+FFFF. Zero means the same name, as for "Key" and "KEY".
int compareNames(std::string_view left, std::string_view right) {
    const std::u16string a = foldName(left);
    const std::u16string b = foldName(right);
    return a.compare(b);
}

} // namespace tintora::platform::registry_names
