#pragma once

#include <string>
#include <string_view>

namespace tintora::platform::registry_names {

// How bytes that start no valid UTF-8 sequence are treated when decoding.
enum class InvalidUtf8 {
    Replace, // each such byte becomes U+FFFD
    Drop,    // each such byte is left out, as Wine does with its files
};

// Decodes the UTF-8 sequence at text[index]: its length, or 0 when no valid
// sequence starts there.
std::size_t decodeUtf8(std::string_view text, std::size_t index, char32_t& codePoint);

std::u16string utf8ToUtf16(std::string_view text, InvalidUtf8 invalid = InvalidUtf8::Replace);
// A lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

// Key and value names as the store hands them out: UTF-8, except that a lone
// surrogate, which Wine stores in a name as any other code unit, is written
// as the three bytes UTF-8 would give it if it allowed it. So each name Wine
// tells apart keeps a spelling of its own.
std::string nameToUtf8(std::u16string_view name);
std::u16string nameToUtf16(std::string_view utf8Name);

// A name in the form it is compared in: UTF-16, each code unit lower-cased.
std::u16string foldName(std::string_view utf8Name);

// Registry names compare without case, code unit by code unit after
// lower-casing, a prefix before the longer name; negative, zero or positive.
int compareNames(std::string_view left, std::string_view right);
inline bool sameName(std::string_view left, std::string_view right) {
    return compareNames(left, right) == 0;
}

} // namespace tintora::platform::registry_names
