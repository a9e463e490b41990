/*
 * Scans blanks and hex numbers at a position in a text view, stopping at the view's end, so no
 * closing NUL is needed. Callers go on from the end that a number gives, and can tell a missing
 * number by that end being where they started.
 */
#include "platform/registry/wine_text_scan_p.h"

#include "platform/api/hex_digit.h"

#include <limits>

namespace tintora::platform::wine_text_scan {

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

HexNumber readHexNumber(std::string_view text, std::size_t at) {
    HexNumber number{0, at};
    std::size_t i = skipBlanks(text, at);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" counts only when a digit follows; otherwise the "0" is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigitValue(text[i + 2]) >= 0) {
        i += 2;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    bool overflow = false;
    const std::size_t digitsStart = i;
    for (; i < text.size() && hexDigitValue(text[i]) >= 0; ++i) {
        // With one of the top four bits set, the next shift would lose it. The loop still runs to
        // the last digit, so that end is right for a number too large.
        if (number.value > (kMax >> 4)) {
            overflow = true;
        }
        number.value = number.value << 4 | static_cast<std::uint64_t>(hexDigitValue(text[i]));
    }
    if (i == digitsStart) {
        return HexNumber{0, at};
    }
    number.end = i;
    if (overflow) {
        number.value = kMax;
    } else if (negative) {
        // Unsigned wrap-around: "-1" gives 0xFFFFFFFFFFFFFFFF.
        number.value = 0 - number.value;
    }
    return number;
}

} // namespace tintora::platform::wine_text_scan
