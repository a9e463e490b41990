#pragma once

#include "picker/picture.h"

#include <vector>

#include <QRect>
#include <QString>

namespace tintora::picker {

// One screen of the desktop as the toolkit reports it: its rectangle in
// logical pixels and its device pixel ratio; and its rectangle in the
// windowing system's own desktop coordinates, before Qt's scale factor (on
// Wayland the compositor's layout, on X11 the root window's pixels), where a
// desktop portal's screenshot lays the screens out. Qt 6 keeps each screen's
// top-left corner there and divides only its size by its factor, so with a
// factor of 1.5 or 2 the logical screens no longer touch each other.
// nativeRatio is the device pixels per native unit (a Wayland output's scale;
// 1 on X11), or 0 where it is not known. name is the windowing system's name
// of the screen (on Wayland the compositor's output name).
struct ScreenGeometry {
    QRect logical;
    double ratio = 1.0;
    QRect native = logical;
    double nativeRatio = 0;
    QString name = {};
};

// The rectangle of all screens together in native desktop coordinates.
QRect NativeDesktop(const std::vector<ScreenGeometry>& screens);

// The part of the frozen copy that one screen's overlay shows, pixel for pixel.
struct ScreenCopy {
    Picture picture;
    QRect logicalArea;
};

// The screens now, the primary one first.
std::vector<ScreenGeometry> CurrentScreens();

// Where a screen lies in device pixels. Qt 6 keeps a screen's top-left corner
// at its device position and divides only its size by the ratio, so screens
// right of a scaled one are not at logical × ratio. Where the native size is
// known, the device size comes from it: the logical size is rounded (a
// 512-unit output is 341 logical pixels at a factor of 1.5), while pointer
// positions come unrounded from the whole screen.
QRect DeviceRect(const ScreenGeometry& screen);

// Cuts a copy of the whole X screen (the root, in device pixels from the
// desktop's origin) into one part per screen. Several monitors of one X
// screen each show their own part; parts off the copy are left out. A single
// screen that the copy matches gets the copy itself, with no new pixels.
std::vector<ScreenCopy> SplitRootCopy(const Picture& whole,
                                      const std::vector<ScreenGeometry>& screens);

} // namespace tintora::picker
