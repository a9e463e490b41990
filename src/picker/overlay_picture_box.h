#pragma once

#include "picker/picture.h"
#include "platform/api/pointer_locator.h"

#include <cstdint>
#include <functional>

#include <QPointF>
#include <QWidget>

namespace tintora::picker {

// The overlay's picture box: shows a picture pixel for pixel (one picture
// pixel on one device pixel at any scale factor), takes the picture's size,
// and reports pointer moves and button presses with the position in its own
// (logical) coordinates.
class OverlayPictureBox : public QWidget {
    Q_OBJECT
public:
    // Button and shift state as the handlers receive them, the position, and
    // the event's time stamp (for Point).
    using MouseHandler =
        std::function<void(int button, int shift, QPointF position, std::uint64_t eventTime)>;

    explicit OverlayPictureBox(QWidget* parent = nullptr);

    void setPicture(Picture picture);
    const Picture& picture() const { return picture_; }

    // Where the pointer is in device pixels, for scale factors at which the
    // event's rounded position cannot address every device pixel.
    void setPointerLocator(platform::PointerLocator* locator) { pointerLocator_ = locator; }

    // The long colour value of the pixel shown at a position in the box's
    // scale, that is under the pointer's hot spot; -1 outside the picture.
    // eventTime names the pointer event the position came from, if any.
    std::int32_t Point(QPointF position, std::uint64_t eventTime = 0) const;

    void setMouseMoveHandler(MouseHandler handler) { mouseMove_ = std::move(handler); }
    void setMouseDownHandler(MouseHandler handler) { mouseDown_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    platform::PointerLocator* pointerLocator_ = nullptr;
    MouseHandler mouseMove_;
    MouseHandler mouseDown_;
};

} // namespace tintora::picker
