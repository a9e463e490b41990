#pragma once

#include <functional>

#include <QWidget>

namespace tintora::testing {

// Takes the text of a label, button, frame caption, list or text box away
// without raising the control's change notification, so that a test can
// render the control with and without its text.
std::function<void()> removeTextOf(QWidget& control);

} // namespace tintora::testing
