#pragma once

#include <QAbstractScrollArea>
#include <QWidget>

namespace tintora::platform {

// Draws the keyboard focus mark of a box that shows it no other way (a list
// with no current entry, a text box whose caret blinks): a frame in the
// theme's selection colour along the edge of the box's viewport. Call it from
// the box's paint event, after the box has painted.
void drawFocusFrame(QWidget& viewport);

// Repaints the box's viewport whenever the box gains or loses the focus, so
// that the frame comes and goes with it.
void repaintOnFocusChange(QAbstractScrollArea& box);

} // namespace tintora::platform
