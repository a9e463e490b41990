#include "picker/eyedropper.h"

#include "picker/grab_image.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>

namespace tintora::picker {

void Eyedropper::DeleteLater::operator()(Form2* form) const {
    // The overlay may be closing from inside its own mouse handling.
    form->deleteLater();
}

Eyedropper::Eyedropper(platform::ScreenGrabber& grabber, platform::PointerLocator* pointerLocator,
                       platform::Beep& beep, PickTarget target,
                       std::function<void()> showMainWindow)
    : grabber_(grabber), pointerLocator_(pointerLocator), beep_(beep), target_(target),
      showMainWindow_(std::move(showMainWindow)),
      keys_({[this](int dx, int dy) { moveKeyPressed(dx, dy); }, [this] { pickKeyPressed(); },
             [this] { closeOverlay(); },
             [this](int steps) {
                 zoomLoupe(steps);
             }}) {}

Eyedropper::~Eyedropper() {
    closeOverlay();
}

std::unique_ptr<Form2, Eyedropper::DeleteLater> Eyedropper::makeOverlay() {
    std::unique_ptr<Form2, DeleteLater> form(new Form2([this] {
        if (showMainWindow_)
            showMainWindow_();
    }));
    OverlayPictureBox& box = form->Picture1();
    box.setPointerLocator(pointerLocator_);
    Form2* overlay = form.get();
    box.setMouseMoveHandler(
        [this, overlay](int button, int shift, QPointF position, std::uint64_t time) {
            Picture1_MouseMove(*overlay, button, shift, position, time);
        });
    box.setMouseDownHandler(
        [this, overlay](int button, int shift, QPointF position, std::uint64_t time) {
            Picture1_MouseDown(*overlay, button, shift, position, time);
        });
    box.setLeaveHandler([this, overlay] { Picture1_MouseLeave(*overlay); });
    box.setWindowsInFront(&Eyedropper::windowsInFront);
    box.setWheelHandler([this](int notches) { zoomLoupe(notches); });
    box.setLoupeOn(loupeOn_);
    box.setLoupeZoom(loupeZoom_);
    return form;
}

bool Eyedropper::isOverlayVisible() const {
    return overlay_ && overlay_->isVisible();
}

void Eyedropper::closeOverlay() {
    if (deferredCopy_ && deferredCopy_->busy())
        deferredCopy_->cancel();
    keys_.setOn(false);
    hovered_ = nullptr;
    for (auto& other : otherOverlays_) {
        other->hide();
        other->Picture1().setPicture({});
    }
    otherOverlays_.clear();
    if (!overlay_)
        return;
    overlay_->hide();
    overlay_->Picture1().setPicture({});
    overlay_.reset();
    if (overlayClosed_)
        overlayClosed_();
}

void Eyedropper::eyedropperClicked() {
    if (isOverlayVisible()) {
        closeOverlay();
        return;
    }
    if (deferredCopy_) {
        // A second click while the portal has not answered yet drops the request.
        if (deferredCopy_->busy()) {
            deferredCopy_->cancel();
            return;
        }
        closeOverlay();
        deferredCopy_->request(
            [this](std::vector<ScreenCopy> parts) { cover(std::move(parts)); },
            [this](std::int32_t colour) { FinalPick(target_, colour); },
            // The desktop's own picker ended without a pick, as an overlay closed.
            [this] {
                if (overlayClosed_)
                    overlayClosed_();
            });
        return;
    }
    closeOverlay();
    // The copy is made while the overlay is hidden, so it shows the desktop and
    // every window on it, and not the overlay. It is the whole X screen, so
    // every monitor that the X screen is cut into gets its own part.
    cover(SplitRootCopy(GrabDesktopImage(grabber_), CurrentScreens()));
}

void Eyedropper::cover(std::vector<ScreenCopy> parts) {
    if (parts.empty() || parts.front().picture.isEmpty()) {
        beep_.beep();
        return;
    }
    closeOverlay();
    // A Wayland client cannot place its windows; a full-screen window is the
    // one way to lie exactly over the screen there. The same holds on
    // XWayland in a Wayland session: the compositor keeps a plain window out
    // of its panels, so the copy would lie shifted under the pointer. A
    // Wayland session is exactly where the copy comes later, from the
    // compositor's side.
    const bool fullScreen = deferredCopy_ != nullptr;
    for (ScreenCopy& part : parts) {
        auto form = makeOverlay();
        form->setGeometry(part.logicalArea);
        form->Picture1().setGeometry(0, 0, part.logicalArea.width(), part.logicalArea.height());
        form->setCursor(Qt::CrossCursor);
        form->Picture1().setPicture(std::move(part.picture));
        if (!overlay_)
            overlay_ = std::move(form);
        else
            otherOverlays_.push_back(std::move(form));
    }
    // The primary screen's overlay is shown last, and its activation brings
    // the main window in front of them all.
    const auto show = [fullScreen](Form2& form) {
        if (fullScreen)
            form.showFullScreen();
        else
            form.show();
    };
    for (auto& other : otherOverlays_)
        show(*other);
    show(*overlay_);
    keys_.setOn(true);
    overlay_->Form_Activate();
}

void Eyedropper::showAtStart() {
    closeOverlay();
    overlay_ = makeOverlay();
    overlay_->setAttribute(Qt::WA_DontShowOnScreen);
    overlay_->show();
    overlay_->Form_Activate();
}

void Eyedropper::Picture1_MouseMove(Form2& form, int /*button*/, int /*shift*/, QPointF position,
                                    std::uint64_t eventTime) {
    if (!overlay_)
        return;
    OverlayPictureBox& box = form.Picture1();
    const QPoint pixel = box.DevicePixel(position, eventTime);
    LivePick(target_, box.picture().pixelLong(pixel.x(), pixel.y()));
    // The swatch is repainted already; the loupe follows with the overlay's
    // next paint.
    if (hovered_ != nullptr && hovered_ != &form)
        hovered_->Picture1().hideLoupe();
    hovered_ = &form;
    hoveredPixel_ = pixel;
    box.showLoupe(pixel);
}

void Eyedropper::Picture1_MouseLeave(Form2& form) {
    form.Picture1().hideLoupe();
    if (hovered_ == &form)
        hovered_ = nullptr;
}

void Eyedropper::moveKeyPressed(int dx, int dy) {
    if (!overlay_)
        return;
    // Where the pointer can be moved, the move comes back as a pointer move
    // over the overlay (or over the main window) and is handled as one.
    if (pointerLocator_ != nullptr && pointerLocator_->moveBy(dx, dy))
        return;
    if (hovered_ == nullptr)
        return;
    OverlayPictureBox& box = hovered_->Picture1();
    const Picture& picture = box.picture();
    hoveredPixel_ =
        QPoint(std::clamp(hoveredPixel_.x() + dx, 0, std::max(0, picture.width() - 1)),
               std::clamp(hoveredPixel_.y() + dy, 0, std::max(0, picture.height() - 1)));
    LivePick(target_, picture.pixelLong(hoveredPixel_.x(), hoveredPixel_.y()));
    box.showLoupe(hoveredPixel_);
}

void Eyedropper::zoomLoupe(int steps) {
    loupeZoom_ = ZoomedStep(loupeZoom_, steps);
    if (overlay_)
        overlay_->Picture1().setLoupeZoom(loupeZoom_);
    for (auto& other : otherOverlays_)
        other->Picture1().setLoupeZoom(loupeZoom_);
}

void Eyedropper::pickKeyPressed() {
    // Over the main window a press makes no pick, and neither does the key.
    if (!overlay_ || hovered_ == nullptr)
        return;
    FinalPick(target_,
              hovered_->Picture1().picture().pixelLong(hoveredPixel_.x(), hoveredPixel_.y()));
    closeOverlay();
}

std::vector<QRect> Eyedropper::windowsInFront() {
    std::vector<QRect> frames;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && qobject_cast<const Form2*>(window) == nullptr &&
            type != Qt::Popup && type != Qt::ToolTip)
            frames.push_back(window->frameGeometry());
    }
    return frames;
}

void Eyedropper::Picture1_MouseDown(Form2& form, int /*button*/, int /*shift*/, QPointF position,
                                    std::uint64_t eventTime) {
    if (!overlay_)
        return;
    FinalPick(target_, form.Picture1().Point(position, eventTime));
    closeOverlay();
}

} // namespace tintora::picker
