#include "eyedropper.h"

#include "grab_image.h"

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
    box.setMouseMoveHandler([this](int button, int shift, QPointF position) {
        Picture1_MouseMove(button, shift, position);
    });
    box.setMouseDownHandler([this](int button, int shift, QPointF position) {
        Picture1_MouseDown(button, shift, position);
    });
    return form;
}

bool Eyedropper::isOverlayVisible() const {
    return overlay_ && overlay_->isVisible();
}

void Eyedropper::closeOverlay() {
    if (deferredCopy_ && deferredCopy_->busy())
        deferredCopy_->cancel();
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
        deferredCopy_->request(
            [this](Picture picture, QRect logicalArea) { cover(std::move(picture), logicalArea); },
            [this](std::int32_t colour) { FinalPick(target_, colour); });
        return;
    }
    closeOverlay();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenArea = screen != nullptr ? screen->geometry() : QRect();
    // The copy is made while the overlay is hidden, so it shows the desktop and
    // every window on it, and not the overlay.
    cover(GrabDesktopImage(grabber_), QRect(0, 0, screenArea.width(), screenArea.height()));
}

void Eyedropper::cover(Picture picture, QRect logicalArea) {
    if (picture.isEmpty()) {
        beep_.beep();
        return;
    }
    closeOverlay();
    auto form = makeOverlay();
    form->setGeometry(logicalArea);
    form->Picture1().setGeometry(0, 0, logicalArea.width(), logicalArea.height());
    form->setCursor(Qt::CrossCursor);
    form->Picture1().setPicture(std::move(picture));
    overlay_ = std::move(form);
    // A Wayland client cannot place its windows; a full-screen window is the
    // one way to lie exactly over the screen there.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        overlay_->showFullScreen();
    else
        overlay_->show();
    overlay_->Form_Activate();
}

void Eyedropper::showAtStart() {
    closeOverlay();
    overlay_ = makeOverlay();
    overlay_->setAttribute(Qt::WA_DontShowOnScreen);
    overlay_->show();
    overlay_->Form_Activate();
}

void Eyedropper::Picture1_MouseMove(int /*button*/, int /*shift*/, QPointF position) {
    if (!overlay_)
        return;
    LivePick(target_, overlay_->Picture1().Point(position));
}

void Eyedropper::Picture1_MouseDown(int /*button*/, int /*shift*/, QPointF position) {
    if (!overlay_)
        return;
    FinalPick(target_, overlay_->Picture1().Point(position));
    closeOverlay();
}

} // namespace tintora::picker
