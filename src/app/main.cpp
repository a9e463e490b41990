#include "main_window/form1.h"
#include "platform/desktop_colour.h"
#include "platform/qt_beep.h"
#include "platform/qt_colour_dialog.h"
#include "platform/qt_input_box.h"
#include "platform/qt_message_box.h"
#include "platform/qt_text_case.h"

#include <QApplication>

namespace {
// Stands in until the desktop's own colour setting is wired here.
class DesktopColourPending : public tintora::platform::DesktopColour {
public:
    void setBackgroundColour(std::int32_t /*longColour*/) override {}
};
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
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
