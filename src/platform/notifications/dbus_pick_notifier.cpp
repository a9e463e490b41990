/*
 * Shows a picked colour as a desktop notification with a swatch of that colour, and reports
 * whether the notification service accepted it. The call blocks the calling thread until the
 * answer or the timeout.
 */
#include "platform/notifications/dbus_pick_notifier.h"
#include "platform/notifications/notification_image_p.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QStringList>
#include <QVariantMap>

namespace tintora::platform {

bool DBusPickNotifier::notify(const std::string& text, const std::string& where,
                              std::int32_t longColour) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // QtDBus can marshal the image inside the hints only once its type is registered; registering
    // again on later calls does no harm.
    qDBusRegisterMetaType<NotificationImage>();
    // Red sits in the low byte: 0x00CC6633 gives red 0x33, green 0x66 and blue 0xCC.
    const NotificationImage swatch = NotificationImage::solid(
        kSwatchSide, longColour & 0xFF, (longColour >> 8) & 0xFF, (longColour >> 16) & 0xFF);
    const QVariantMap hints{
        {QStringLiteral("image-data"), QVariant::fromValue(swatch)},
        {QStringLiteral("desktop-entry"), QStringLiteral("org.tintora.Tintora")},
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(0))}, // low
    };
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Notify takes its arguments by exact type and order, hence the unsigned 0 and the signed
    // expiry.
    call << QStringLiteral("Tintora") << uint(0) << QStringLiteral("org.tintora.Tintora")
         << QString::fromStdString(text) << QString::fromStdString(where) << QStringList() << hints
         << int(kExpiryMs);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    // A timeout also arrives as an error message and so gives false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace tintora::platform
