#include "app/pick_notice_p.h"

#include "platform/notifications/dbus_pick_notifier.h"

#include <QCoreApplication>

namespace tintora::app {

void notifyPick(const Options& options, const std::string& text, std::int32_t colour,
                bool onClipboard) {
    if (!options.notify)
        return;
    QString where;
    if (onClipboard)
        //: The line under a pick's desktop notification, whose summary is the color.
        where = QCoreApplication::translate("PickNotice", "Copied to the clipboard");
    else
        //: The line under a pick's desktop notification without --copy.
        where = QCoreApplication::translate("PickNotice", "Picked from the screen");
    platform::DBusPickNotifier().notify(text, where.toStdString(), colour);
}

} // namespace tintora::app
