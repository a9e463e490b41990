#pragma once

#include <cstdint>
#include <string>

namespace tintora {

// red + 256 * green + 65536 * blue, each component above 255 counting as 255.
std::int32_t ComposeLong(std::int16_t red, std::int16_t green, std::int16_t blue);

// red + 256 * green + 65536 * blue in 32-bit arithmetic, the components taken
// as they are; a sum beyond 32 bits (only reachable with negative components)
// wraps around as the machine's 32-bit addition does.
std::int32_t LongSum(std::int16_t red, std::int16_t green, std::int16_t blue);

std::string DecimalText(std::int32_t value);

// Upper-case hexadecimal digits without leading zeros; a negative value is its
// two's complement in the width of its type (4 digits for 16 bits, 8 for 32).
std::string HexText(std::int16_t value);
std::string HexText(std::int32_t value);

} // namespace tintora
