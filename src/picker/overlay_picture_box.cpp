#include "picker/overlay_picture_box.h"

#include "picker/hot_spot.h"

#include <cmath>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace tintora::picker {

namespace {
int buttonState(const QMouseEvent& event) {
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}
int shiftState(const QMouseEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}
} // namespace

OverlayPictureBox::OverlayPictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void OverlayPictureBox::setPicture(Picture picture) {
    picture_ = std::move(picture);
    if (!picture_.isEmpty()) {
        const double ratio = devicePixelRatioF();
        resize(int(std::ceil(picture_.width() / ratio)), int(std::ceil(picture_.height() / ratio)));
    }
    update();
}

std::int32_t OverlayPictureBox::Point(QPointF position, std::uint64_t eventTime) const {
    const double ratio = devicePixelRatioF();
    std::optional<QPoint> pointer;
    if (ratio != 1.0 && pointerLocator_ != nullptr) {
        if (const auto device = pointerLocator_->devicePosition(eventTime)) {
            // Qt 6 keeps a screen's top-left corner at its device position and
            // scales only from there, so the box's device origin is that corner
            // plus its logical offset on the screen times the ratio.
            const QPoint origin = mapToGlobal(QPoint(0, 0));
            const QPoint corner = screen() != nullptr ? screen()->geometry().topLeft() : QPoint();
            pointer = QPoint(
                device->x - corner.x() - int(std::lround((origin.x() - corner.x()) * ratio)),
                device->y - corner.y() - int(std::lround((origin.y() - corner.y()) * ratio)));
        }
    }
    const QPoint pixel = DevicePixelUnderHotSpot(position, ratio, pointer);
    return picture_.pixelLong(pixel.x(), pixel.y());
}

void OverlayPictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (picture_.isEmpty()) {
        painter.fillRect(dirty, palette().window());
        return;
    }
    // The source rectangle in device pixels maps onto the same number of
    // device pixels: a plain copy, with no scaling and no blending.
    const double ratio = devicePixelRatioF();
    const QRectF source(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio,
                        dirty.height() * ratio);
    painter.drawImage(QRectF(dirty), picture_.image(), source);
}

void OverlayPictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (mouseMove_)
        mouseMove_(buttonState(*event), shiftState(*event), event->position(), event->timestamp());
}

void OverlayPictureBox::mousePressEvent(QMouseEvent* event) {
    if (mouseDown_)
        mouseDown_(buttonState(*event), shiftState(*event), event->position(), event->timestamp());
}

} // namespace tintora::picker
