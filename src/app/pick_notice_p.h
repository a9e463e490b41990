#pragma once

#include "app/command_line.h"

#include <cstdint>
#include <string>

namespace tintora::app {

// With --notify, tells the desktop what the pick gave (the text, and whether
// it is on the clipboard) in a notification; without a notification service
// nothing is shown, and the pick's outcome stays as it is.
void notifyPick(const Options& options, const std::string& text, std::int32_t colour,
                bool onClipboard);

} // namespace tintora::app
