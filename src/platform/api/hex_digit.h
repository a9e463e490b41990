#pragma once

#include <cstdint>
#include <string>

namespace tintora::platform {

// Lower-case hexadecimal digits of a value, padded with zeros to at least width.
inline std::string lowerHexDigits(std::uint64_t value, int width = 1) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < width)
        out.insert(out.begin(), static_cast<std::size_t>(width) - out.size(), '0');
    return out;
}

// The value of an ASCII hexadecimal digit in either case, or -1 for any other character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace tintora::platform
