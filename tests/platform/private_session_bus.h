#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tintora::testing {

// A D-Bus session bus of the test's own, with its own settings folder: the
// services it starts on demand (such as XFCE's settings daemon) keep their
// data there. While it lives, the process and its children use it as their
// session bus, so no test reaches the user's session.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool started() const { return !address_.isEmpty(); }
    QString address() const { return address_; }

private:
    QTemporaryDir home_;
    QProcess daemon_;
    QString address_;
    QByteArray previousAddress_;
};

} // namespace tintora::testing
