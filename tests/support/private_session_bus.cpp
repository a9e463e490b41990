#include "support/private_session_bus.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QUuid>

namespace tintora::testing {

PrivateSessionBus::PrivateSessionBus() : previousAddress_(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
    if (!home_.isValid())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    daemon_.setProcessEnvironment(environment);
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted(5000))
        return;
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (!address_.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

PrivateSessionBus::~PrivateSessionBus() {
    if (previousAddress_.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_);
    daemon_.terminate();
    if (!daemon_.waitForFinished(2000))
        daemon_.kill();
    daemon_.waitForFinished(2000);
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const {
    return QDBusConnection::connectToBus(address_, name);
}

StandInPortal::StandInPortal(const PrivateSessionBus& bus, const QStringList& options) {
    logFile_ = QDir::temp().filePath(
        QStringLiteral("tintora-portal-%1.log").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(TINTORA_STAND_IN_PORTAL),
                   QStringList(options) << QStringLiteral("--log") << logFile_);
    if (!process_.waitForStarted(5000))
        return;
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    ready_ = process_.readLine().trimmed() == "ready";
}

StandInPortal::~StandInPortal() {
    process_.terminate();
    if (!process_.waitForFinished(2000))
        process_.kill();
    process_.waitForFinished(2000);
    QFile::remove(logFile_);
}

QStringList StandInPortal::log() const {
    QFile file(logFile_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace tintora::testing
