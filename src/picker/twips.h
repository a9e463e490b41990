#pragma once

namespace tintora::picker {

// Places and sizes are kept in twips; Qt's logical pixel is 1/96 inch, so one
// logical pixel is 15 twips at every scale factor.
constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

} // namespace tintora::picker
