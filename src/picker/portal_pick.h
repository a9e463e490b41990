#pragma once

#include "picker/capture_failure_text.h"
#include "platform/api/compositor_capture.h"
#include "platform/api/message_box.h"
#include "platform/portal/frozen_screen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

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
// picked. Where the compositor has a colour picker of its own, that one
// makes the single pick instead of the portal's (also where no portal
// answers).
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

    // The compositor's own picker for the single pick; null for the portal's.
    void useColourPicker(platform::CompositorColourPicker* picker) { colourPicker_ = picker; }
    // What failed before the portal was asked, with its separator: it leads
    // the message when the copy fails.
    void setEarlierCause(std::string cause) { earlierCause_ = std::move(cause); }
    // Bounds the wait for the screenshot, where the portal needs no dialog
    // (KDE's answers within a second): past it the request is dropped, the
    // user told, and the single pick follows as after a refusal. 0: no bound.
    void setScreenshotBound(int ms) { screenshotBoundMs_ = ms; }
    // Told when the user ends the compositor's picker without a pick.
    void setCancelled(std::function<void()> cancelled) { cancelled_ = std::move(cancelled); }

private:
    void onScreenshot(const platform::PortalScreenshotResult& result);
    void screenshotTooLate();
    void tell(const platform::CaptureFailure& failure, picker::AfterFailure after);
    void tell(const std::string& text);
    void singlePick();
    void pickWithPortal();
    void pickWithCompositor();

    platform::PortalScreenshot& portal_;
    platform::MessageBox& messages_;
    picker::PickPlace place_;
    ShowCopy showCopy_;
    FinalPick finalPick_;
    QString parentWindow_;
    std::vector<platform::CaptureFailure> told_;
    platform::CompositorColourPicker* colourPicker_ = nullptr;
    std::string earlierCause_;
    int screenshotBoundMs_ = 0;
    QTimer screenshotBound_;
    std::function<void()> cancelled_;
};

} // namespace tintora
