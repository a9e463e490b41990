#include "picker/eyedropper.h"

#include "picker/grab_image.h"

#include <QGuiApplication>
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
      showMainWindow_(std::move(showMainWindow)) {}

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
    return form;
}

bool Eyedropper::isOverlayVisible() const {
    return overlay_ && overlay_->isVisible();
}

void Eyedropper::closeOverlay() {
    if (deferredCopy_ && deferredCopy_->busy())
        deferredCopy_->cancel();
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
        deferredCopy_->request([this](std::vector<ScreenCopy> parts) { cover(std::move(parts)); },
                               [this](std::int32_t colour) { FinalPick(target_, colour); });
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
    // XWayland in a Wayland session (the copy then comes from the portal):
    // the compositor keeps a plain window out of its panels, so the copy
    // would lie shifted under the pointer.
    const bool fullScreen =
        deferredCopy_ != nullptr || QGuiApplication::platformName() == QLatin1String("wayland");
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
    LivePick(target_, form.Picture1().Point(position, eventTime));
}

void Eyedropper::Picture1_MouseDown(Form2& form, int /*button*/, int /*shift*/, QPointF position,
                                    std::uint64_t eventTime) {
    if (!overlay_)
        return;
    FinalPick(target_, form.Picture1().Point(position, eventTime));
    closeOverlay();
}

} // namespace tintora::picker
