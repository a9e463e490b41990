#include "colour/long_value.h"

#include <algorithm>
#include <cstdio>

namespace tintora {

namespace {
std::int32_t limited(std::int16_t component) {
    return std::min<std::int32_t>(component, 255);
}

std::string hexDigits(std::uint32_t bits) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%X", bits);
    return digits;
}
} // namespace

std::int32_t ComposeLong(std::int16_t red, std::int16_t green, std::int16_t blue) {
    // A negative component lies outside the colour model; it is composed as 0,
    // which is what the component boxes store for a negative entry.
    const auto part = [](std::int16_t c) {
        return std::max<std::int32_t>(0, limited(c));
    };
    return part(red) + 256 * part(green) + 65536 * part(blue);
}

std::int32_t LongSum(std::int16_t red, std::int16_t green, std::int16_t blue) {
    const auto bits = [](std::int16_t c) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(c));
    };
    return static_cast<std::int32_t>(bits(red) + 256u * bits(green) + 65536u * bits(blue));
}

std::string DecimalText(std::int32_t value) {
    return std::to_string(value);
}

std::string HexText(std::int16_t value) {
    return hexDigits(static_cast<std::uint16_t>(value));
}

std::string HexText(std::int32_t value) {
    return hexDigits(static_cast<std::uint32_t>(value));
}

} // namespace tintora
