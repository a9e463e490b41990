#pragma once

#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tintora::picker {

// Where the loupe goes, all in one pixel grid: beside the hot spot, `gap`
// pixels off it to the lower right; flipped to the left or above where the
// monitor's edge leaves no room there, so that it stays inside the monitor
// and never covers the hot spot; and in another corner where the first
// choice would lie under one of the windows in front of the overlay (which
// would hide it) and another corner is free. On a monitor too small for any
// corner the loupe is pushed inside it, still off the hot spot on the axis
// that has room.
QRect PlaceLoupe(QPoint hotSpot, QSize loupe, int gap, const QRect& monitor,
                 const std::vector<QRect>& windowsInFront);

} // namespace tintora::picker
