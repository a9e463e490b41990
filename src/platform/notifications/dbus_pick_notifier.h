#pragma once

#include "platform/api/pick_notifier.h"

namespace tintora::platform {

// The pick's notification through org.freedesktop.Notifications on the
// session bus: a new notification each time (no id is kept to replace one),
// under the program's name, icon and desktop entry, expiring after a few
// seconds. The call waits a short while for the service's answer, so that
// the notification is sent before a command-line pick ends.
class DBusPickNotifier final : public PickNotifier {
public:
    bool notify(const std::string& text, const std::string& where,
                std::int32_t longColour) override;

    static constexpr int kExpiryMs = 5000;
    static constexpr int kSwatchSide = 48;
    // How long the call waits, including a service started on demand.
    static constexpr int kAnswerTimeoutMs = 3000;
};

} // namespace tintora::platform
