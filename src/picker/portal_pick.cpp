#include "picker/portal_pick.h"

#include "colour/long_colour.h"
#include "platform/portal/portal_screenshot.h"

namespace tintora {

using platform::PortalAnswer;

PortalPick::PortalPick(platform::PortalScreenshot& portal, platform::MessageBox& messages,
                       ShowCopy showCopy, FinalPick finalPick, QObject* parent)
    : QObject(parent), portal_(portal), messages_(messages), showCopy_(std::move(showCopy)),
      finalPick_(std::move(finalPick)) {}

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
        if (permissionExplained_) {
            pickWithPortal({});
        } else {
            permissionExplained_ = true;
            pickWithPortal(kLivePickNeedsPermission);
        }
        return;
    case PortalAnswer::Failed:
        pickWithPortal(kScreenCopyUnreadable);
        return;
    case PortalAnswer::Absent:
        messages_.show({kNoScreenshotPortal, platform::MessageIcon::Information, std::nullopt});
        return;
    }
}

void PortalPick::pickWithPortal(const std::string& why) {
    // The message comes first: it is modal, and the desktop's picker should
    // not open behind it.
    if (!why.empty())
        messages_.show({why, platform::MessageIcon::Information, std::nullopt});
    portal_.pickColour(parentWindow_, [this](const platform::PortalColourResult& result) {
        // A cancelled or refused pick leaves the colour as it was.
        if (result.answer == PortalAnswer::Granted)
            finalPick_(longFromQColor(result.colour));
    });
}

} // namespace tintora
