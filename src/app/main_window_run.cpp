#include "app/main_window_run.h"
#include "app/compositor_access_p.h"

#include "main_window/form1.h"
#include "picker/eyedropper.h"
#include "picker/wayland_eyedropper.h"
#include "platform/desktop/linux_desktop_colour.h"
#include "platform/dialogs/qt_beep.h"
#include "platform/dialogs/qt_colour_dialog.h"
#include "platform/dialogs/qt_input_box.h"
#include "platform/dialogs/qt_message_box.h"
#include "platform/dialogs/qt_text_case.h"
#include "platform/screen/open_screen.h"
#include "platform/session/running_session.h"

#include <memory>

#include <QApplication>

namespace tintora::app {

int runMainWindow(const MainWindowSettings& settings) {
    platform::QtMessageBox messages;
    platform::QtInputBox input;
    platform::QtBeep beep;
    platform::QtTextCase textCase;
    platform::QtColourDialog colourDialog;
    const platform::SessionFacts session = platform::runningSessionFacts();
    const auto desktop = platform::makeDesktopColour(session);
    form1 window({messages, input, beep, textCase, colourDialog, *desktop});
    messages.setParent(&window);
    input.setParent(&window);
    colourDialog.setParent(&window);

    // Showing the main window not modally: the first time loads it, later it
    // comes in front of the overlay and, on X11 (Xwayland too), becomes the
    // active window. A Wayland compositor turns a Wayland client's request to
    // activate a window that is already shown into a notice (GNOME's "is
    // ready" banner over the overlay, which takes the next click; sway's
    // urgent mark), so on Wayland the main window is asked only when it
    // first appears.
    const bool onWayland = session.qtPlatform == platform::QtPlatform::Wayland;
    bool loaded = false;
    const auto showMainWindow = [&] {
        if (!loaded) {
            loaded = true;
            window.Form_Load();
        }
        const bool shown = window.isVisible();
        window.show();
        window.raise();
        if (!shown || !onWayland)
            window.activateWindow();
    };
    const platform::ScreenAccess screen = platform::openScreen(session);
    picker::Eyedropper eyedropper(
        *screen.grabber, screen.pointer.get(), beep,
        {window.colourState(), window.picture1(), window.lblLong(), window.componentViews()},
        showMainWindow);
    eyedropper.setLoupeOn(settings.loupe);
    window.setOverlayLink(&eyedropper);
    // In a Wayland session the copy comes from the compositor (KWin's
    // screenshot) or through the desktop portal.
    const CompositorAccess compositor = openCompositor(session);
    picker::WaylandEyedropper wayland(eyedropper, messages, picker::PickPlace::Eyedropper, &window,
                                      session, compositor.screenshot.get(),
                                      compositor.colourPicker.get());

    // The overlay is the first window; its activation shows the main window,
    // whose load closes it again.
    eyedropper.showAtStart();
    const int result = QApplication::exec();
    window.setOverlayLink(nullptr);
    return result;
}

} // namespace tintora::app
