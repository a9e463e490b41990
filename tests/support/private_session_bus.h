#pragma once

#include <memory>

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tintora::testing {

// A D-Bus session bus of the test's own with its own settings folder, so that
// nothing on the machine's bus is reached and tests can run side by side.
// While it lives, the process and its children use it as their session bus.
// It starts on demand only the machine's services named to it (such as XFCE's
// settings daemon, org.xfce.Xfconf), which keep their data in its folder; any
// other name, a desktop portal's among them, stays unowned until the test
// itself serves it.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const QStringList& activatable = {});
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const { return !address_.isEmpty(); }
    const QString& address() const { return address_; }

    // A new connection to the bus under a name of its own.
    QDBusConnection connect(const QString& name) const;

private:
    QTemporaryDir home_;
    QProcess daemon_;
    QString address_;
    QByteArray previousAddress_;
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
