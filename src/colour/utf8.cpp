/*
 * Cuts UTF-8 text into characters: the lead byte proposes a length and the bytes after it must
 * confirm it.
 */
#include "colour/utf8.h"

namespace tintora::utf8 {

namespace {
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // Checked before the loop, which would otherwise read past the end; a final E2 82 gives two
    // one-byte views.
    if (at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}
} // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        // The views point into the caller's text, which must outlive them.
        result.push_back(text.substr(at, length));
        at += length;
    }
    return result;
}

} // namespace tintora::utf8
