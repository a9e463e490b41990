#include "picker/loupe_placement.h"

#include <algorithm>
#include <optional>

namespace tintora::picker {

namespace {

// The start of the loupe on one axis: after the hot spot (`after`) or before
// it, if it fits between low and high; nothing if it does not.
std::optional<int> side(int hotSpot, int length, int gap, int low, int high, bool after) {
    const int start = after ? hotSpot + 1 + gap : hotSpot - gap - length;
    if (start < low || start + length > high)
        return std::nullopt;
    return start;
}

// The start on an axis with room on neither side: as near to the preferred
// side as the monitor allows.
int pushedInside(int hotSpot, int length, int gap, int low, int high) {
    return std::clamp(hotSpot + 1 + gap, low, std::max(low, high - length));
}

bool underAWindow(const QRect& rect, const std::vector<QRect>& windows) {
    return std::any_of(windows.begin(), windows.end(),
                       [&rect](const QRect& window) { return window.intersects(rect); });
}

} // namespace

QRect PlaceLoupe(QPoint hotSpot, QSize loupe, int gap, const QRect& monitor,
                 const std::vector<QRect>& windowsInFront) {
    const int left = monitor.left(), top = monitor.top();
    const int right = monitor.left() + monitor.width(), bottom = monitor.top() + monitor.height();
    // The corners in the order of preference: lower right, lower left, upper
    // right, upper left.
    std::vector<QRect> fitting;
    for (const bool below : {true, false})
        for (const bool toTheRight : {true, false}) {
            const auto x = side(hotSpot.x(), loupe.width(), gap, left, right, toTheRight);
            const auto y = side(hotSpot.y(), loupe.height(), gap, top, bottom, below);
            if (x && y)
                fitting.emplace_back(QPoint(*x, *y), loupe);
        }
    for (const QRect& corner : fitting)
        if (!underAWindow(corner, windowsInFront))
            return corner;
    if (!fitting.empty())
        return fitting.front();

    // No corner fits: keep the loupe off the hot spot on an axis with room.
    const auto x =
        side(hotSpot.x(), loupe.width(), gap, left, right, true)
            .value_or(side(hotSpot.x(), loupe.width(), gap, left, right, false)
                          .value_or(pushedInside(hotSpot.x(), loupe.width(), gap, left, right)));
    const auto y =
        side(hotSpot.y(), loupe.height(), gap, top, bottom, true)
            .value_or(side(hotSpot.y(), loupe.height(), gap, top, bottom, false)
                          .value_or(pushedInside(hotSpot.y(), loupe.height(), gap, top, bottom)));
    return QRect(QPoint(x, y), loupe);
}

} // namespace tintora::picker
