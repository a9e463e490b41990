#pragma once

#include "picker/picture.h"

#include <vector>

#include <QRect>

namespace tintora::picker {

// One screen of the desktop as the toolkit reports it: its rectangle in
// logical pixels and its device pixel ratio.
struct ScreenGeometry {
    QRect logical;
    double ratio = 1.0;
};

// The part of the frozen copy that one screen's overlay shows, pixel for pixel.
struct ScreenCopy {
    Picture picture;
    QRect logicalArea;
};

// The screens now, the primary one first.
std::vector<ScreenGeometry> CurrentScreens();

// Where a screen lies in device pixels. Qt 6 keeps a screen's top-left corner
// at its device position and divides only its size by the ratio, so screens
// right of a scaled one are not at logical × ratio.
QRect DeviceRect(const ScreenGeometry& screen);

// Cuts a copy of the whole X screen (the root, in device pixels from the
// desktop's origin) into one part per screen. Several monitors of one X
// screen each show their own part; parts off the copy are left out. A single
// screen that the copy matches gets the copy itself, with no new pixels.
std::vector<ScreenCopy> SplitRootCopy(const Picture& whole,
                                      const std::vector<ScreenGeometry>& screens);

} // namespace tintora::picker
