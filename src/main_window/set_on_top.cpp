#include "main_window/set_on_top_p.h"

#include <QWidget>
#include <QWindow>

namespace tintora {

void SetOnTop(QWidget& window, std::int16_t onTop) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop == -1);
    // setWindowFlags() would hide and re-create a shown window. Overriding the
    // widget's flags and handing them to the native window only changes the
    // window manager's state of it (_NET_WM_STATE_ABOVE on X11).
    window.overrideWindowFlags(flags);
    if (QWindow* native = window.windowHandle())
        native->setFlags(flags);
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
    }
}

} // namespace tintora
