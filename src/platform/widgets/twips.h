#pragma once

#include <QRect>

namespace tintora::platform {

// Places and sizes are kept in twips. Qt keeps the logical resolution at 96
// dots per inch and scales through the device pixel ratio, so a logical pixel
// is always 15 twips, at every scale factor.
inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, to the nearest pixel.
constexpr int twipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace tintora::platform
