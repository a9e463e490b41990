#pragma once

// The main window and the eyedropper wired as the app wires them, on the real
// X server, with scripted modal boxes (none opens during picking).

#include "main_window/form1.h"
#include "picker/eyedropper.h"
#include "platform/dialogs/qt_text_case.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/x11_pointer_locator.h"
#include "platform/screen/x11_screen_grabber.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_form1_services.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace tintora::bench {

// Paints the root window with a pattern of many colours, so that moves over
// it change the views as a real screen does.
inline void paintPatternedRoot(Display* dpy) {
    const int screen = DefaultScreen(dpy);
    const Window root = DefaultRootWindow(dpy);
    const Pixmap tile = XCreatePixmap(dpy, root, 256, 256, unsigned(DefaultDepth(dpy, screen)));
    GC gc = XCreateGC(dpy, tile, 0, nullptr);
    for (int y = 0; y < 256; y += 2)
        for (int x = 0; x < 256; x += 2) {
            const unsigned long rgb =
                std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | std::uint32_t((x + y) & 0xff);
            XSetForeground(dpy, gc, rgb);
            XFillRectangle(dpy, tile, gc, x, y, 2, 2);
        }
    XSetWindowBackgroundPixmap(dpy, root, tile);
    XClearWindow(dpy, root);
    XFreeGC(dpy, gc);
    XFreePixmap(dpy, tile);
    XSync(dpy, False);
}

struct PickerApp : ScriptedForm1Services {
    form1 window{services()};
    std::shared_ptr<platform::X11Display> display = platform::X11Display::open();
    platform::X11ScreenGrabber grabber{display};
    platform::X11PointerLocator pointer{display};
    picker::Eyedropper eyedropper{
        grabber,
        &pointer,
        beep,
        {window.colourState(), window.picture1(), window.lblLong(), window.componentViews()},
        [this] {
            window.show();
            window.raise();
            window.activateWindow();
        }};

    PickerApp() {
        paintPatternedRoot(display->display());
        window.setOverlayLink(&eyedropper);
        window.Form_Load();
        window.show();
        settle(300);
    }
    ~PickerApp() { window.setOverlayLink(nullptr); }

    static void settle(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // One pointer event over the overlay's picture box, delivered as the
    // toolkit delivers it.
    void pointerEvent(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton) {
        picker::OverlayPictureBox& box = eyedropper.overlay()->Picture1();
        QMouseEvent event(type, at, box.mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }
};

} // namespace tintora::bench
