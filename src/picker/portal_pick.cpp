#include "picker/portal_pick.h"

#include "colour/long_colour.h"
#include "platform/portal/portal_screenshot.h"

#include <algorithm>

namespace tintora {

using platform::PortalAnswer;

PortalPick::PortalPick(platform::PortalScreenshot& portal, platform::MessageBox& messages,
                       picker::PickPlace place, ShowCopy showCopy, FinalPick finalPick,
                       QObject* parent)
    : QObject(parent), portal_(portal), messages_(messages), place_(place),
      showCopy_(std::move(showCopy)), finalPick_(std::move(finalPick)) {}

void PortalPick::start(const QString& parentWindow, const QRect& desktop) {
    parentWindow_ = parentWindow;
    portal_.takeScreenshot(
        parentWindow, desktop,
        [this](const platform::PortalScreenshotResult& result) { onScreenshot(result); });
}

void PortalPick::cancel() {
    portal_.cancel();
}

bool PortalPick::busy() const {
    return portal_.busy();
}

void PortalPick::onScreenshot(const platform::PortalScreenshotResult& result) {
    switch (result.answer) {
    case PortalAnswer::Granted:
        showCopy_(result.screen);
        return;
    case PortalAnswer::Refused:
    case PortalAnswer::Failed:
        // Once per cause: a user who has read why need not dismiss it at
        // every use; a new cause is new news.
        if (std::find(told_.begin(), told_.end(), result.failure) == told_.end()) {
            told_.push_back(result.failure);
            tell(result.failure, picker::AfterFailure::DesktopPicker);
        }
        pickWithPortal();
        return;
    case PortalAnswer::Absent:
        tell(result.failure, picker::AfterFailure::NothingPicked);
        return;
    }
}

void PortalPick::tell(const platform::CaptureFailure& failure, picker::AfterFailure after) {
    messages_.show({picker::captureFailureMessage(failure, place_, after),
                    platform::MessageIcon::Information, std::nullopt});
}

void PortalPick::pickWithPortal() {
    // The message came first: it is modal, and the desktop's picker should
    // not open behind it.
    portal_.pickColour(parentWindow_, [this](const platform::PortalColourResult& result) {
        // A cancelled or refused pick leaves the colour as it was.
        if (result.answer == PortalAnswer::Granted)
            finalPick_(longFromQColor(result.colour));
    });
}

} // namespace tintora
