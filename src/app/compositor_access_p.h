#pragma once

#include "platform/api/compositor_capture.h"
#include "platform/session/session_facts.h"

#include <memory>

namespace tintora::app {

// The compositor's own screenshot and colour picker, where the session's
// capture route is the compositor's (KWin's); both null elsewhere.
struct CompositorAccess {
    std::unique_ptr<platform::CompositorScreenshot> screenshot;
    std::unique_ptr<platform::CompositorColourPicker> colourPicker;
};

CompositorAccess openCompositor(const platform::SessionFacts& session);

} // namespace tintora::app
