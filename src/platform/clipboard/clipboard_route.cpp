#include "platform/clipboard/clipboard_route.h"

namespace tintora::platform {

ClipboardRoute chooseClipboardRoute(const ClipboardFacts& facts) {
    if (facts.waylandSession && facts.dataControl && facts.wlCopy)
        return ClipboardRoute::WlCopy;
    if (facts.platform == QLatin1String("wayland"))
        // A Wayland client without a focused window cannot own the
        // clipboard, so a holder there would hold nothing.
        return facts.xDisplay ? ClipboardRoute::Holder : ClipboardRoute::None;
    if (facts.platform == QLatin1String("xcb") && facts.managerRuns &&
        !(facts.waylandSession && facts.dataControl))
        return ClipboardRoute::ClipboardManager;
    return ClipboardRoute::Holder;
}

QString holderPlatform(const ClipboardFacts& facts) {
    return facts.platform == QLatin1String("wayland") ? QStringLiteral("xcb") : facts.platform;
}

} // namespace tintora::platform
