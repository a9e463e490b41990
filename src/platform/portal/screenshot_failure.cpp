/*
 * Finds out why a screenshot was not granted, so that the user can be told a cause.
 * screenshotFailure decides first by the kind of the response and then by its code, and asks for
 * more evidence only where the code is ambiguous: the Pictures folder after a cancel, the
 * permission store after another non-zero code. Both lookups give a plain no when they cannot
 * tell, which leads to the more general cause.
 */
#include "platform/portal/screenshot_failure_p.h"

#include "platform/session/session_facts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QStringList>

namespace tintora::platform {

namespace {

// How long the permission store may take; it is asked only after a refusal.
constexpr int kPermissionStoreTimeoutMs = 1000;

} // namespace

std::optional<std::string> missingKdePicturesFolder() {
    if (sessionFactsFromEnvironment().compositor != CompositorFamily::Kde)
        return std::nullopt;
    // The very call KDE's portal makes to find where it saves.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A path that exists but is not a folder counts as missing too; an empty path means Qt knows
    // no such location, so there is nothing to name.
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return std::nullopt;
    return folder.toStdString();
}

bool screenshotPermissionRefused(const QDBusConnection& bus) {
    QDBusMessage lookup = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
        QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"), QStringLiteral("Lookup"));
    lookup << QStringLiteral("screenshot") << QStringLiteral("screenshot");
    // This blocks the calling thread until the store replies or the timeout of one second ends the
    // wait.
    const QDBusMessage reply =
        QDBusConnection(bus).call(lookup, QDBus::Block, kPermissionStoreTimeoutMs);
    // An error reply, which is also what a timeout gives, means that no refusal is known.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        !reply.arguments().constFirst().canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = reply.arguments().constFirst().value<QDBusArgument>();
    // The store must answer with a map from program id to a list of strings; another shape is not
    // extracted.
    if (argument.currentSignature() != QLatin1String("a{sas}"))
        return false;
    // Looking up a missing id or an empty list gives an empty string, not an error. So an empty id
    // mapped to the list [no] returns true, while [yes] or no entry at all returns false.
    QMap<QString, QStringList> permissions;
    argument >> permissions;
    // A program outside a sandbox is stored under the empty id, or under its
    // desktop entry's name where the portal can tell it.
    for (const QString& id : {QString(), QStringLiteral("org.tintora.Tintora")})
        if (permissions.value(id).value(0) == QLatin1String("no"))
            return true;
    return false;
}

CaptureFailure screenshotFailure(const PortalResponse& response, const QDBusConnection& bus) {
    switch (response.kind) {
    case PortalResponse::Kind::Absent:
        return {CaptureCause::NoPortal, {}};
    case PortalResponse::Kind::Refused:
        return {CaptureCause::PermissionRefused, {}};
    case PortalResponse::Kind::Answered:
        break;
    }
    // The folder is tested first, because a cancel alone cannot be told from KDE failing to save;
    // without a missing folder it counts as a refusal.
    if (response.code == 1) {
        if (const auto folder = missingKdePicturesFolder())
            return {CaptureCause::PicturesFolderMissing, *folder};
        return {CaptureCause::PermissionRefused, {}};
    }
    if (screenshotPermissionRefused(bus))
        return {CaptureCause::PermissionRefused, {}};
    // The request was answered, was not cancelled and has no stored refusal, so what remains is
    // that taking the picture failed.
    return {CaptureCause::PictureNotTaken, {}};
}

} // namespace tintora::platform
