#pragma once

#include "platform/api/message_box.h"
#include "platform/portal/frozen_screen.h"

#include <cstdint>
#include <functional>

#include <QObject>
#include <QRect>
#include <QString>

namespace tintora::platform {
class PortalScreenshot;
struct PortalScreenshotResult;
} // namespace tintora::platform

namespace tintora {

// The eyedropper's way to the screen in a Wayland session, where only the
// desktop portal can read it. A granted screenshot becomes the frozen copy
// that the overlay shows for the live pick. When the portal refuses it, the
// portal's own colour picker makes a single final pick instead, and the user
// is told once per run that the live pick needs screenshot permission. When
// no portal answers at all, the user is told so and nothing is picked.
class PortalPick : public QObject {
    Q_OBJECT
public:
    using ShowCopy = std::function<void(const platform::FrozenScreen&)>;
    using FinalPick = std::function<void(std::int32_t longColour)>;

    PortalPick(platform::PortalScreenshot& portal, platform::MessageBox& messages,
               ShowCopy showCopy, FinalPick finalPick, QObject* parent = nullptr);

    // desktop: the rectangle of every screen together, in the screens' native
    // desktop coordinates.
    void start(const QString& parentWindow, const QRect& desktop);
    // Drops the request under way, if any; nothing is shown or picked for it.
    void cancel();
    bool busy() const;

private:
    void onScreenshot(const platform::PortalScreenshotResult& result);
    void pickWithPortal(const std::string& why);

    platform::PortalScreenshot& portal_;
    platform::MessageBox& messages_;
    ShowCopy showCopy_;
    FinalPick finalPick_;
    QString parentWindow_;
    bool permissionExplained_ = false;
};

inline constexpr const char* kLivePickNeedsPermission =
    "The live pick needs permission to take screenshots, which the desktop did not give. "
    "Pick the colour with the desktop's own picker instead; its pick becomes the current colour.";
inline constexpr const char* kScreenCopyUnreadable =
    "The desktop's screenshot could not be read, so the live pick is not available. "
    "Pick the colour with the desktop's own picker instead.";
inline constexpr const char* kNoScreenshotPortal =
    "The eyedropper cannot read the screen: in a Wayland session it needs the desktop "
    "portal (xdg-desktop-portal with a backend for this desktop), and none answered.";

} // namespace tintora
