#pragma once

#include "app/command_line.h"

#include <optional>
#include <string>

namespace tintora::app {

// Why Qt would find no display to open, or nothing when it will. Qt aborts
// the process without one, so the program asks first, before Qt starts: the
// platform it will load (-platform, else QT_QPA_PLATFORM, else xcb, or
// wayland in a Wayland session) and whether that display answers.
std::optional<std::string> whyNoDisplay(const Options& options);

} // namespace tintora::app
