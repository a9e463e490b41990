#include "support/private_session_bus.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <QUuid>

namespace tintora::testing {

namespace {

// The machine's description of a service started on demand, from the
// folders the standard session bus would search.
QString machineServiceFile(const QString& name) {
    // Empty entries are dropped, so "/a::/b" searches /a and then /b.
    QStringList dataDirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"))
                               .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (dataDirs.isEmpty())
        dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString& dir : dataDirs) {
        const QString file =
            dir + QStringLiteral("/dbus-1/services/") + name + QStringLiteral(".service");
        // The first folder that has the file wins, so an earlier entry hides a later one.
        if (QFile::exists(file))
            return file;
    }
    return {};
}

// The bus's own configuration: the shared one of the tests, whose services
// folder is the test's own; the standard session configuration would also
// start every service installed on the machine, such as the real desktop
// portal where a test expects none.
bool writeBusConfiguration(const QString& path, const QString& socketDir,
                           const QString& serviceDir) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The three-argument arg() fills all places in one pass, so a "%1" inside a path is not
    // replaced again. Escaping keeps an & or < in a path from breaking the XML.
    const QString text =
        QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig>\n"
                       "  <include>%1</include>\n"
                       "  <listen>unix:dir=%2</listen>\n"
                       "  <servicedir>%3</servicedir>\n"
                       "</busconfig>\n")
            .arg(QStringLiteral(TINTORA_SESSION_BUS_CONFIGURATION).toHtmlEscaped(),
                 socketDir.toHtmlEscaped(), serviceDir.toHtmlEscaped());
    return file.write(text.toUtf8()) > 0;
}

} // namespace

PrivateSessionBus::PrivateSessionBus(const QStringList& activatable)
    : previousAddress_(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
    if (!home_.isValid())
        return;
    // The destructor removes the folder itself, with retries, which the automatic removal does not
    // do.
    home_.setAutoRemove(false);
    const QString serviceDir = home_.path() + QStringLiteral("/services");
    const QString configuration = home_.path() + QStringLiteral("/bus.conf");
    if (!QDir().mkpath(serviceDir) ||
        !writeBusConfiguration(configuration, home_.path(), serviceDir))
        return;
    for (const QString& name : activatable) {
        // A name without a service file on this machine is skipped without an error and cannot be
        // started on demand.
        const QString file = machineServiceFile(name);
        if (!file.isEmpty())
            QFile::copy(file, serviceDir + QLatin1Char('/') + name + QStringLiteral(".service"));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The daemon hands its environment to the services it starts, which is how their settings and
    // caches land in this folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    daemon_.setProcessEnvironment(environment);
    // Without forking, the daemon stays the direct child that terminate() reaches. It prints its
    // address on descriptor 1, the standard output read below.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + configuration, QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted(5000))
        return;
    // Waits for a whole line; the loop also ends when 5 seconds pass without output or the daemon
    // exits, and the address then stays empty.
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
    // The kill is for a daemon that ignores the polite request for 2 seconds; the wait after it
    // collects the ended process.
    if (!daemon_.waitForFinished(2000))
        daemon_.kill();
    daemon_.waitForFinished(2000);
    // The services the bus started outlive it for a moment and may still
    // write their data into the folder as they go, so its removal is retried.
    if (!home_.isValid())
        return;
    QDeadlineTimer deadline(2000);
    while (!QDir(home_.path()).removeRecursively() && !deadline.hasExpired())
        QThread::msleep(20);
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const {
    // Qt keeps connections by name, so a name already in use gives back the existing connection
    // rather than a new one.
    return QDBusConnection::connectToBus(address_, name);
}

StandInPortal::StandInPortal(const PrivateSessionBus& bus, const QStringList& options) {
    // The random part gives each instance a log of its own, even when tests run at once.
    logFile_ = QDir::temp().filePath(
        QStringLiteral("tintora-portal-%1.log").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    process_.setProcessEnvironment(environment);
    // The program's errors appear in the test's own output, while its standard output stays
    // readable here for the "ready" line.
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
    // A log that does not exist yet, as before the first call, reads as no lines.
    QFile file(logFile_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace tintora::testing
