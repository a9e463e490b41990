#pragma once

#include <cstdint>

class QWidget;

namespace tintora {

// Keeps the window above all others (onTop is -1, the toolkit's true) or lets
// it be covered again (any other value), and activates it. The window keeps
// its place, its size and its native window: the window manager is asked to
// change the stacking state, and the window is not re-created.
void SetOnTop(QWidget& window, std::int16_t onTop);

} // namespace tintora
