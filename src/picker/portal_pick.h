#pragma once

#include "picker/capture_failure_text.h"
#include "platform/api/message_box.h"
#include "platform/portal/frozen_screen.h"

#include <cstdint>
#include <functional>
#include <vector>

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
// that the overlay shows for the live pick. When the portal does not give
// one, the user is told the cause, once per run for each cause, and the
// portal's own colour picker makes a single final pick instead; when no
// portal answers at all, the user is told so every time and nothing is
// picked.
class PortalPick : public QObject {
    Q_OBJECT
public:
    using ShowCopy = std::function<void(const platform::FrozenScreen&)>;
    using FinalPick = std::function<void(std::int32_t longColour)>;

    // place: where the messages show, which words they take.
    PortalPick(platform::PortalScreenshot& portal, platform::MessageBox& messages,
               picker::PickPlace place, ShowCopy showCopy, FinalPick finalPick,
               QObject* parent = nullptr);

    // desktop: the rectangle of every screen together, in the screens' native
    // desktop coordinates.
    void start(const QString& parentWindow, const QRect& desktop);
    // Drops the request under way, if any; nothing is shown or picked for it.
    void cancel();
    bool busy() const;

private:
    void onScreenshot(const platform::PortalScreenshotResult& result);
    void tell(const platform::CaptureFailure& failure, picker::AfterFailure after);
    void pickWithPortal();

    platform::PortalScreenshot& portal_;
    platform::MessageBox& messages_;
    picker::PickPlace place_;
    ShowCopy showCopy_;
    FinalPick finalPick_;
    QString parentWindow_;
    std::vector<platform::CaptureFailure> told_;
};

} // namespace tintora
