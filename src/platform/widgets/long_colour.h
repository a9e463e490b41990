#pragma once

#include <cstdint>

#include <QColor>

namespace tintora::platform {

// The long colour value keeps red in its low byte, green in the next and blue
// in the third: red + 256 * green + 65536 * blue. QColor's RGB keeps red in the
// high byte. These two functions are the only place that converts.
//
// A long value outside 0..16777215 (a pasted -1 or 16777216, a point read
// outside a picture) is shown by its low three bytes, as the desktop's colour
// references are: -1 shows white, 16777216 black.
QColor qColorFromLong(std::int32_t longColour);
std::int32_t longFromQColor(const QColor& colour);

} // namespace tintora::platform
