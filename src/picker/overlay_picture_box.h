#pragma once

#include "picker/overlay_loupe_p.h"

#include "picker/picture.h"
#include "platform/api/pointer_locator.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <QPointF>
#include <QWidget>

namespace tintora::picker {

// The overlay's picture box: shows a picture pixel for pixel (one picture
// pixel on one device pixel at any scale factor), takes the picture's size,
// reports pointer moves, button presses and the pointer leaving it, with the
// position in its own (logical) coordinates, and carries the loupe.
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
    // The device pixel of the picture under the hot spot at that position.
    QPoint DevicePixel(QPointF position, std::uint64_t eventTime = 0) const;
    // Where the box's top-left corner lies on the desktop, in device pixels.
    QPoint DeviceOrigin() const;

    void setMouseMoveHandler(MouseHandler handler) { mouseMove_ = std::move(handler); }
    void setMouseDownHandler(MouseHandler handler) { mouseDown_ = std::move(handler); }
    void setLeaveHandler(std::function<void()> handler) { leave_ = std::move(handler); }
    // Told of the wheel's turns over the box in whole notches, away from the
    // user (up) positive; a fine-grained wheel's deltas add up to notches.
    void setWheelHandler(std::function<void(int notches)> handler) { wheel_ = std::move(handler); }

    // The loupe: shown for a device pixel of the picture (and moved with
    // it), away from the windows in front of the overlay, whose frames the
    // function gives in the toolkit's global coordinates; or hidden. With the
    // loupe off, showing it does nothing.
    void showLoupe(QPoint pixel);
    void hideLoupe();
    void setLoupeOn(bool on);
    // The loupe's zoom step (see loupe_zoom.h); a shown loupe follows at once.
    void setLoupeZoom(int zoom);
    void setWindowsInFront(std::function<std::vector<QRect>()> windows) {
        windowsInFront_ = std::move(windows);
    }
    const OverlayLoupe& loupe() const { return loupe_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Schedules the repaint of an area given in device pixels.
    void updateDeviceArea(const QRect& area);

    Picture picture_;
    platform::PointerLocator* pointerLocator_ = nullptr;
    MouseHandler mouseMove_;
    MouseHandler mouseDown_;
    std::function<void()> leave_;
    std::function<void(int notches)> wheel_;
    int wheelDelta_ = 0; // eighths of a degree not yet a whole notch
    std::function<std::vector<QRect>()> windowsInFront_;
    OverlayLoupe loupe_;
    bool loupeOn_ = true;
};

} // namespace tintora::picker
