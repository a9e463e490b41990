#include "app/messenger_window_p.h"

#include "messenger/frm_aim.h"
#include "platform/dialogs/qt_colour_dialog.h"
#include "platform/dialogs/qt_font_dialog.h"
#include "platform/dialogs/qt_message_box.h"
#include "platform/registry/wine_registry_store.h"

#include <QApplication>

namespace tintora::app {

int runMessengerWindow() {
    // $WINEPREFIX, else ~/.wine; a prefix that is not there reads as an
    // empty registry.
    const auto registry = platform::openUserWineRegistry();
    platform::QtColourDialog colourDialog;
    platform::QtFontDialog fontDialog;
    platform::QtMessageBox messageBox;
    FrmAim window(*registry, colourDialog, fontDialog, messageBox);
    colourDialog.setParent(&window);
    fontDialog.setParent(&window);
    messageBox.setParent(&window);
    window.show();
    return QApplication::exec();
}

} // namespace tintora::app
