/*
 * Starts a dbus-daemon, reads the address it prints and puts that address into the process's
 * environment; the destructor puts the old value back and stops the daemon. If the folder, the
 * start or the reading fails, the address stays empty and the environment is left as it was.
 */
#include "private_session_bus.h"

#include <QProcessEnvironment>

namespace tintora::testing {

PrivateSessionBus::PrivateSessionBus() : previousAddress_(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
    if (!home_.isValid()) {
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    daemon_.setProcessEnvironment(environment);
    // Without forking, the daemon stays this QProcess's own child, so the destructor can stop it.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted(5000)) {
        return;
    }
    // Output may arrive in pieces, so this waits for a whole line, and gives up when nothing comes
    // for five seconds.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (!address_.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    if (previousAddress_.isEmpty()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_);
    }
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        // Killed only if it has not ended within five seconds of being asked.
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
    }
}

} // namespace tintora::testing
