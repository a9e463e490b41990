/*
 * Fills its whole rectangle with one colour held as a long colour value; setBackColour asks for a
 * later paint only when the value changes, while refresh paints at once.
 */
#include "picture_box.h"

#include "long_colour.h"

#include <QPainter>

namespace tintora::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the full rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColour(std::int32_t longColour) {
    if (longColour == backColour_)
        return;
    backColour_ = longColour;
    update();
}

void PictureBox::refresh() {
    repaint();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), qColorFromLong(backColour_));
}

} // namespace tintora::platform
