#pragma once

#include <cstdint>

namespace tintora::platform {

// The colour portal gives each component as a number from 0 to 1. A backend
// may round that number on the way (to four decimals, say), so truncating
// value * 255 would land one level low for about half of the levels: round to
// the nearest level instead, and clamp what lies outside 0..1 (NaN reads 0).
int portalComponentLevel(double value);

// The long colour value (red + 256 * green + 65536 * blue) of a portal colour.
std::int32_t portalColourToLong(double red, double green, double blue);

} // namespace tintora::platform
