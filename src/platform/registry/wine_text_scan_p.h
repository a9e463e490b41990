#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How Wine's registry loader reads blanks and numbers: with the C library's
// isspace and strtoul in the C locale, on a 64-bit server. Reading the same
// way, whatever the locale of this process, is what lets a file read here as
// it reads in Wine.
namespace tintora::platform::wine_text_scan {

// Space, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t skipBlanks(std::string_view text, std::size_t at);

struct HexNumber {
    std::uint64_t value = 0;
    // Just past the last digit; where the reading started when there was none.
    std::size_t end = 0;
};

// strtoul(text + at, &end, 16): leading blanks, a sign, a "0x" and any number
// of digits; a number too large for 64 bits reads as all ones, and a minus
// sign negates it.
HexNumber readHexNumber(std::string_view text, std::size_t at);

} // namespace tintora::platform::wine_text_scan
