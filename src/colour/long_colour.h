#pragma once

#include <cstdint>

#include <QColor>

namespace tintora::platform {

// The long colour value keeps red in its low byte, green in the next and blue
// in the third: red + 256 * green + 65536 * blue. QColor's RGB keeps red in the
// high byte. These two functions are the only place that converts.
//
// A long value outside 0..16777215 (a point read outside a picture, a stored
// messenger colour) is converted by StoredColour, its low three bytes: -1 gives
// white, 16777216 black. The main window passes ShownColour of its values
// instead, so there a pasted -1 shows black and 16777216 pure blue.
QColor qColorFromLong(std::int32_t longColour);
std::int32_t longFromQColor(const QColor& colour);

} // namespace tintora::platform
