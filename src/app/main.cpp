#include "main_window/form1.h"
#include "picker/eyedropper.h"
#include "platform/desktop_colour.h"
#include "platform/qt_beep.h"
#include "platform/qt_colour_dialog.h"
#include "platform/qt_input_box.h"
#include "platform/qt_message_box.h"
#include "platform/qt_screen_grabber.h"
#include "platform/qt_text_case.h"
#include "platform/x11_display.h"
#include "platform/x11_pointer_locator.h"
#include "platform/x11_screen_grabber.h"

#include <memory>

#include <QApplication>

namespace {
// Stands in until the desktop's own colour setting is wired here.
class DesktopColourPending : public tintora::platform::DesktopColour {
public:
    void setBackgroundColour(std::int32_t /*longColour*/) override {}
};

// The screen and the pointer: from the X server on X11, else as Qt sees them.
struct Screen {
    std::unique_ptr<tintora::platform::ScreenGrabber> grabber;
    std::unique_ptr<tintora::platform::PointerLocator> pointer;
};

Screen openScreen() {
    using namespace tintora::platform;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto display = X11Display::open())
            return {std::make_unique<X11ScreenGrabber>(display),
                    std::make_unique<X11PointerLocator>(display)};
    }
    return {std::make_unique<QtScreenGrabber>(), nullptr};
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tintora::platform::QtMessageBox messages;
    tintora::platform::QtInputBox input;
    tintora::platform::QtBeep beep;
    tintora::platform::QtTextCase textCase;
    tintora::platform::QtColourDialog colourDialog;
    DesktopColourPending desktop; // the Linux desktop colour is wired here
    tintora::form1 window({messages, input, beep, textCase, colourDialog, desktop});
    messages.setParent(&window);
    input.setParent(&window);
    colourDialog.setParent(&window);

    // Showing the main window not modally: the first time loads it, later it
    // comes in front of the overlay and becomes the active window.
    bool loaded = false;
    const auto showMainWindow = [&] {
        if (!loaded) {
            loaded = true;
            window.Form_Load();
        }
        window.show();
        window.raise();
        window.activateWindow();
    };
    const Screen screen = openScreen();
    tintora::picker::Eyedropper eyedropper(
        *screen.grabber, screen.pointer.get(), beep,
        {window.colourState(), window.picture1(), window.lblLong(), window.componentViews()},
        showMainWindow);
    window.setOverlayLink(&eyedropper);

    // The overlay is the first window; its activation shows the main window,
    // whose load closes it again.
    eyedropper.showAtStart();
    const int result = QApplication::exec();
    window.setOverlayLink(nullptr);
    return result;
}
