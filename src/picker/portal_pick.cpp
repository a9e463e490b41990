/*
 * Takes an eyedropper request from the portal's screenshot to a frozen copy or a single final
 * pick. start() sends the request and, where a bound is set, starts a timer beside it; whichever
 * ends first stops the other, in onScreenshot() or screenshotTooLate(). Any message is shown
 * before singlePick() turns to the compositor's picker or the portal's. Results leave through the
 * callbacks showCopy_, finalPick_ and cancelled_.
 */
#include "picker/portal_pick.h"
#include "picker/compositor_causes_p.h"

#include "colour/long_colour.h"
#include "platform/portal/portal_screenshot.h"

#include <algorithm>

namespace tintora {

using platform::PortalAnswer;

PortalPick::PortalPick(platform::PortalScreenshot& portal, platform::MessageBox& messages,
                       picker::PickPlace place, ShowCopy showCopy, FinalPick finalPick,
                       QObject* parent)
    : QObject(parent), portal_(portal), messages_(messages), place_(place),
      showCopy_(std::move(showCopy)), finalPick_(std::move(finalPick)) {
    screenshotBound_.setSingleShot(true);
    connect(&screenshotBound_, &QTimer::timeout, this, &PortalPick::screenshotTooLate);
}

void PortalPick::start(const QString& parentWindow, const QRect& desktop) {
    parentWindow_ = parentWindow;
    // The timer starts before the request goes out, so that even an answer given within the call
    // finds it running and stops it.
    if (screenshotBoundMs_ > 0)
        screenshotBound_.start(screenshotBoundMs_);
    portal_.takeScreenshot(
        parentWindow, desktop,
        [this](const platform::PortalScreenshotResult& result) { onScreenshot(result); });
}

// The request may have moved on to the compositor's picker, so that is cancelled too; with the
// timer stopped, no late timeout opens a message and a pick.
void PortalPick::cancel() {
    screenshotBound_.stop();
    portal_.cancel();
    if (colourPicker_)
        colourPicker_->cancel();
}

bool PortalPick::busy() const {
    return portal_.busy() || (colourPicker_ && colourPicker_->busy());
}

void PortalPick::onScreenshot(const platform::PortalScreenshotResult& result) {
    screenshotBound_.stop();
    switch (result.answer) {
    case PortalAnswer::Granted:
        showCopy_(result.screen);
        return;
    case PortalAnswer::Refused:
    case PortalAnswer::Failed:
        // Once per cause: a user who has read why need not dismiss it at
        // every use; a new cause is new news.
        if (std::find(told_.begin(), told_.end(), result.failure) == told_.end()) {
            // The whole failure is compared, so PicturesFolderMissing with another folder counts
            // as new.
            told_.push_back(result.failure);
            tell(result.failure, picker::AfterFailure::DesktopPicker);
        }
        singlePick();
        return;
    case PortalAnswer::Absent:
        if (colourPicker_) {
            tell(picker::compositorPickerInstead(place_));
            pickWithCompositor();
            return;
        }
        tell(result.failure, picker::AfterFailure::NothingPicked);
        return;
    }
}

void PortalPick::screenshotTooLate() {
    // Dropped before the modal message opens, so that a late screenshot does not bring up the
    // frozen copy beside the single pick.
    portal_.cancel();
    tell({platform::CaptureCause::NoAnswerInTime, {}}, picker::AfterFailure::DesktopPicker);
    singlePick();
}

void PortalPick::tell(const platform::CaptureFailure& failure, picker::AfterFailure after) {
    tell(picker::captureFailureMessage(failure, place_, after));
}

void PortalPick::tell(const std::string& text) {
    messages_.show({earlierCause_ + text, platform::MessageIcon::Information, std::nullopt});
}

void PortalPick::singlePick() {
    // The message came first: it is modal, and the desktop's picker should
    // not open behind it.
    if (colourPicker_)
        pickWithCompositor();
    else
        pickWithPortal();
}

void PortalPick::pickWithPortal() {
    portal_.pickColour(parentWindow_, [this](const platform::PortalColourResult& result) {
        // A cancelled or refused pick leaves the colour as it was.
        if (result.answer == PortalAnswer::Granted)
            finalPick_(longFromQColor(result.colour));
    });
}

// Needs colourPicker_ to be set; both callers check it first.
void PortalPick::pickWithCompositor() {
    colourPicker_->pick([this](const platform::CompositorColour& result) {
        // A cancelled pick carries no failure either, so it must be sorted out before the colour
        // is taken.
        if (result.cancelled) {
            if (cancelled_)
                cancelled_();
            return;
        }
        if (result.failure) {
            tell(picker::compositorPickerFailed(*result.failure, place_));
            return;
        }
        finalPick_(result.colour);
    });
}

} // namespace tintora
