#pragma once

#include "platform/screen/x11_display.h"

namespace tintora::platform {

// Whether a clipboard manager runs on the display: a program that owns the
// CLIPBOARD_MANAGER selection and takes a quitting program's clipboard when
// asked through SAVE_TARGETS.
bool clipboardManagerRuns(const X11Display& display);

} // namespace tintora::platform
