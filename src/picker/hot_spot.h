#pragma once

#include <optional>

#include <QPoint>
#include <QPointF>

namespace tintora::picker {

// The device pixel under the pointer's hot spot, in the coordinates of a box
// that shows a picture pixel for pixel at the device pixel ratio `ratio`.
// `logical` is the event's position in the box, which the toolkit rounds to
// whole logical pixels; `pointer`, when known, is the pointer's device
// position relative to the box's origin. The pointer is used when it lies
// within a logical pixel of the event (it may have moved on since), so odd
// device pixels under a ratio of 2 can be addressed.
QPoint DevicePixelUnderHotSpot(QPointF logical, double ratio, std::optional<QPoint> pointer);

} // namespace tintora::picker
