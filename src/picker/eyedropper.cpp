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
    box.setMouseMoveHandler([this](int button, int shift, QPointF position, std::uint64_t time) {
        Picture1_MouseMove(button, shift, position, time);
    });
    box.setMouseDownHandler([this](int button, int shift, QPointF position, std::uint64_t time) {
        Picture1_MouseDown(button, shift, position, time);
    });
    return form;
}

bool Eyedropper::isOverlayVisible() const {
    return overlay_ && overlay_->isVisible();
}

void Eyedropper::closeOverlay() {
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
    closeOverlay();
    auto form = makeOverlay();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenArea = screen != nullptr ? screen->geometry() : QRect();
    form->setGeometry(0, 0, screenArea.width(), screenArea.height());
    form->Picture1().setGeometry(0, 0, screenArea.width(), screenArea.height());
    form->setCursor(Qt::CrossCursor);
    // The copy is made while the overlay is hidden, so it shows the desktop and
    // every window on it, and not the overlay.
    Picture picture = GrabDesktopImage(grabber_);
    if (picture.isEmpty()) {
        beep_.beep();
        return;
    }
    form->Picture1().setPicture(std::move(picture));
    overlay_ = std::move(form);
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

void Eyedropper::Picture1_MouseMove(int /*button*/, int /*shift*/, QPointF position,
                                    std::uint64_t eventTime) {
    if (!overlay_)
        return;
    LivePick(target_, overlay_->Picture1().Point(position, eventTime));
}

void Eyedropper::Picture1_MouseDown(int /*button*/, int /*shift*/, QPointF position,
                                    std::uint64_t eventTime) {
    if (!overlay_)
        return;
    FinalPick(target_, overlay_->Picture1().Point(position, eventTime));
    closeOverlay();
}

} // namespace tintora::picker
