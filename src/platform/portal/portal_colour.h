#pragma once

#include <QColor>

namespace tintora::platform {

// The colour portal gives each component as a number from 0 to 1. A backend
// may round that number on the way (to four decimals, say), so truncating
// value * 255 would land one level low for about half of the levels: round to
// the nearest level instead, and clamp what lies outside 0..1 (NaN reads 0).
int portalComponentLevel(double value);

// The colour of a portal colour's three components, each at its nearest level.
QColor portalColour(double red, double green, double blue);

} // namespace tintora::platform
