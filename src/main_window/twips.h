#pragma once

#include <QRect>

namespace tintora {

// Places and sizes are kept in twips. Qt keeps the logical resolution at 96
// dots per inch and scales through the device pixel ratio, so a logical pixel
// is always 15 twips.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace tintora
