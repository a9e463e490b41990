#pragma once

#include <memory>

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tintora::testing {

// A D-Bus session bus of the test's own (dbus-daemon --session), so that
// nothing on the machine's bus is reached and tests can run side by side.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    bool isRunning() const { return !address_.isEmpty(); }
    const QString& address() const { return address_; }

    // A new connection to the bus under a name of its own.
    QDBusConnection connect(const QString& name) const;

private:
    QProcess daemon_;
    QString address_;
};

// The stand-in portal program serving on a private bus, scripted by its
// command-line options; it is ended when this goes.
class StandInPortal {
public:
    StandInPortal(const PrivateSessionBus& bus, const QStringList& options);
    ~StandInPortal();

    bool isReady() const { return ready_; }
    // The lines the stand-in logged, one per call and per Close.
    QStringList log() const;

private:
    QProcess process_;
    QString logFile_;
    bool ready_ = false;
};

} // namespace tintora::testing
