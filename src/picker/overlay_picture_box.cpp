/*
 * Shows the picture and the loupe over it, and passes Qt's pointer events to the handlers that are
 * set. Qt counts in logical pixels while the picture and loupe count in device pixels, so the
 * methods convert between them by devicePixelRatioF. A loupe change runs from showLoupe or
 * hideLoupe through updateDeviceArea, which schedules repaints, to paintEvent, which draws the
 * picture first and the loupe on top.
 */
#include "picker/overlay_picture_box.h"

#include "picker/hot_spot.h"

#include <cmath>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

namespace tintora::picker {

namespace {
// The buttons add up as bits, left 1, right 2 and middle 4, so left and right together give 3.
int buttonState(const QMouseEvent& event) {
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}
// Shift is 1, Control 2 and Alt 4, so Control with Alt gives 6.
int shiftState(const QMouseEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}
} // namespace

OverlayPictureBox::OverlayPictureBox(QWidget* parent) : QWidget(parent) {
    // Qt then does not clear the background before a paint, so paintEvent has to fill the dirty
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt would report moves only while a button is held.
    setMouseTracking(true);
}

void OverlayPictureBox::setPicture(Picture picture) {
    // The loupe's place belongs to the old picture. The area it left can be ignored, since
    // update() below repaints the whole box.
    loupe_.hide();
    picture_ = std::move(picture);
    if (!picture_.isEmpty()) {
        const double ratio = devicePixelRatioF();
        // Rounded up so that the last device pixels keep their room: 1001 pixels at ratio 1.5 need
        // 668 logical ones.
        resize(int(std::ceil(picture_.width() / ratio)), int(std::ceil(picture_.height() / ratio)));
    }
    update();
}

QPoint OverlayPictureBox::DeviceOrigin() const {
    // Qt 6 keeps a screen's top-left corner at its device position and scales
    // only from there, so the box's device origin is that corner plus its
    // logical offset on the screen times the ratio.
    const double ratio = devicePixelRatioF();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint corner = screen() != nullptr ? screen()->geometry().topLeft() : QPoint();
    // With the screen's corner at 1920, the box at 2020 and ratio 1.5, this gives 1920 + 150 =
    // 2070.
    return corner + QPoint(int(std::lround((origin.x() - corner.x()) * ratio)),
                           int(std::lround((origin.y() - corner.y()) * ratio)));
}

QPoint OverlayPictureBox::DevicePixel(QPointF position, std::uint64_t eventTime) const {
    const double ratio = devicePixelRatioF();
    std::optional<QPoint> pointer;
    if (ratio != 1.0 && pointerLocator_ != nullptr) {
        // The locator may have no answer for this event; pointer then stays empty and only the
        // logical position is passed on.
        if (const auto device = pointerLocator_->devicePosition(eventTime))
            pointer = QPoint(device->x, device->y) - DeviceOrigin();
    }
    return DevicePixelUnderHotSpot(position, ratio, pointer);
}

std::int32_t OverlayPictureBox::Point(QPointF position, std::uint64_t eventTime) const {
    const QPoint pixel = DevicePixel(position, eventTime);
    return picture_.pixelLong(pixel.x(), pixel.y());
}

void OverlayPictureBox::showLoupe(QPoint pixel) {
    if (!loupeOn_ || picture_.isEmpty())
        return;
    const double ratio = devicePixelRatioF();
    std::vector<QRect> inFront;
    if (windowsInFront_) {
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        for (const QRect& frame : windowsInFront_()) {
            const QRectF local(QPointF(frame.topLeft() - origin) * ratio,
                               QSizeF(frame.size()) * ratio);
            // Rounds outward, so a device pixel that a window covers only in part counts as
            // covered.
            inFront.push_back(local.toAlignedRect());
        }
    }
    // show returns the old area, and area() already gives the new one afterwards; both need
    // repainting, or the old loupe would stay on screen.
    if (const auto left =
            loupe_.show(picture_.image(), pixel, DeviceOrigin() + pixel, ratio, font(), inFront))
        updateDeviceArea(*left);
    updateDeviceArea(loupe_.area());
}

void OverlayPictureBox::hideLoupe() {
    if (const auto left = loupe_.hide())
        updateDeviceArea(*left);
}

void OverlayPictureBox::setLoupeOn(bool on) {
    loupeOn_ = on;
    if (!on)
        hideLoupe();
}

void OverlayPictureBox::setLoupeZoom(int zoom) {
    loupe_.setZoom(zoom);
    // A new zoom step takes effect only at the next show, so the same pixel is shown again.
    if (loupe_.isShown())
        showLoupe(loupe_.pixel());
}

void OverlayPictureBox::updateDeviceArea(const QRect& area) {
    const double ratio = devicePixelRatioF();
    // Rounds outward to whole logical pixels: a device span from 10 to 131 at ratio 1.5 becomes 6
    // to 88, leaving no stale edge.
    update(QRectF(area.x() / ratio, area.y() / ratio, area.width() / ratio, area.height() / ratio)
               .toAlignedRect());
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
    if (loupe_.isShown() && source.intersects(loupe_.area())) {
        // The loupe is laid out in device pixels, so that every cell covers
        // whole device pixels at any ratio.
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        loupe_.paint(painter, picture_.image());
    }
}

void OverlayPictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (mouseMove_)
        mouseMove_(buttonState(*event), shiftState(*event), event->position(), event->timestamp());
}

void OverlayPictureBox::mousePressEvent(QMouseEvent* event) {
    if (mouseDown_)
        mouseDown_(buttonState(*event), shiftState(*event), event->position(), event->timestamp());
}

void OverlayPictureBox::leaveEvent(QEvent* /*event*/) {
    if (leave_)
        leave_();
}

void OverlayPictureBox::wheelEvent(QWheelEvent* event) {
    event->accept();
    // 120 eighths of a degree make one notch of an ordinary wheel.
    constexpr int kNotch = 120;
    // Deltas of 50, 50 and 50 report one notch at the third event and keep 30. Division truncates
    // toward zero, so -150 likewise gives -1 and keeps -30.
    wheelDelta_ += event->angleDelta().y();
    const int notches = wheelDelta_ / kNotch;
    wheelDelta_ -= notches * kNotch;
    if (notches != 0 && wheel_)
        wheel_(notches);
}

} // namespace tintora::picker
