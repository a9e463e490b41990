#pragma once

#include <QKeyEvent>

namespace tintora::platform {

// Alt with a printable key reaches the focused control only when it is no
// access key of the window. A text box would type the character; it types
// nothing instead, as no access key was meant.
bool isAltLetter(const QKeyEvent& event);

} // namespace tintora::platform
