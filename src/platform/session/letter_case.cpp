/*
 * Lowers and compares names byte by byte with tolower; the prefix test cuts the text to the
 * prefix's length and reuses the whole comparison.
 */
#include "platform/session/letter_case_p.h"

#include <algorithm>
#include <cctype>

namespace tintora::platform {

std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    // Bytes above 127 may be negative as char, which tolower does not accept, hence unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool equalsIgnoringCase(std::string_view text, std::string_view other) {
    return std::equal(
        text.begin(), text.end(), other.begin(), other.end(),
        [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equalsIgnoringCase(text.substr(0, start.size()), start);
}

} // namespace tintora::platform
