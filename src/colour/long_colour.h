#pragma once

#include <cstdint>

#include <QColor>

namespace tintora {

// The QColor of a long colour value (red in the low byte) and back, for the
// windows that paint or read colours with Qt. A long value outside
// 0..16777215 converts by StoredColour, its low three bytes: -1 gives white,
// 16777216 black. The main window passes ShownColour of its values instead,
// so there a pasted -1 shows black and 16777216 pure blue.
QColor qColorFromLong(std::int32_t longColour);
std::int32_t longFromQColor(const QColor& colour);

} // namespace tintora
