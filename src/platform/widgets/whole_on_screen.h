#pragma once

#include <QWidget>

namespace tintora::platform {

// Keeps a top-level window whole on the screen that holds the top-left corner
// of its stored place, when it is first shown: a place that would leave part
// of the window outside that screen's free area is moved just far enough for
// the window to fit; a place that fits is kept.
void keepWholeOnScreenAtStart(QWidget& window);

} // namespace tintora::platform
