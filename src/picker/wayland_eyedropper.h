#pragma once

#include "picker/capture_failure_text.h"
#include "picker/eyedropper.h"
#include "platform/api/compositor_capture.h"
#include "platform/api/message_box.h"
#include "platform/session/session_facts.h"

#include <memory>

class QWidget;

namespace tintora::platform {
class PortalScreenshot;
}

namespace tintora::picker {

class CompositorCopy;
class PortalCopy;

// Where the session's capture route is the compositor's or the desktop
// portal's (a Wayland session, also on XWayland, where an X11 copy reads
// black) the eyedropper takes its frozen copy from the compositor's own
// screenshot where it has one, else (or where it refuses) through the
// portal; elsewhere this does nothing. It detaches from the eyedropper when
// it goes, so it is made after the eyedropper and goes before it.
class WaylandEyedropper {
public:
    // mainWindow names the window that the portal's dialogs belong to; null
    // where there is none (a pick from the command line). place: where the
    // messages show. The session's facts are those the running Qt
    // application completes. screenshot and colourPicker are the
    // compositor's own, null where it has none.
    WaylandEyedropper(Eyedropper& eyedropper, platform::MessageBox& messages, PickPlace place,
                      const QWidget* mainWindow, const platform::SessionFacts& session,
                      platform::CompositorScreenshot* screenshot = nullptr,
                      platform::CompositorColourPicker* colourPicker = nullptr);
    ~WaylandEyedropper();
    WaylandEyedropper(const WaylandEyedropper&) = delete;
    WaylandEyedropper& operator=(const WaylandEyedropper&) = delete;

    bool active() const { return portalCopy_ != nullptr; }

private:
    Eyedropper& eyedropper_;
    std::unique_ptr<platform::PortalScreenshot> portal_;
    std::unique_ptr<PortalCopy> portalCopy_;
    std::unique_ptr<CompositorCopy> compositorCopy_;
};

} // namespace tintora::picker
