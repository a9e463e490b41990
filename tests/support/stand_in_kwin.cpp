/*
 * Answers screenshot and colour picking calls on a private D-Bus bus from within the test process.
 * One Service object is registered on two paths; its handleMessage logs each call it recognises
 * and then replies as the script says. Picture bytes follow the reply through the caller's pipe,
 * each picture on a thread that the Service joins when it is destroyed. A mutex guards the log, so
 * it can be read while a call is being added.
 */
#include "support/stand_in_kwin.h"

#include <csignal>
#include <thread>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QMutex>

namespace tintora::testing {

namespace {

const QString kScreenShot = QStringLiteral("org.kde.KWin.ScreenShot2");
const QString kColorPicker = QStringLiteral("org.kde.kwin.ColorPicker");

// Writes all of it, then closes the end, as KWin's writer thread does.
void writeAndClose(int fd, QByteArray bytes) {
    // A pipe takes only as much as it has room for, so one write may send just part of the bytes.
    // An error, such as a closed read end, stops the loop, and the descriptor is closed either
    // way.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote <= 0)
            break;
        done += wrote;
    }
    close(fd);
}

} // namespace

class StandInKWin::Service : public QDBusVirtualObject {
public:
    explicit Service(Script script) : script_(std::move(script)) {
        // A caller that gave up closes its read end; the write then fails
        // rather than ending the test.
        std::signal(SIGPIPE, SIG_IGN);
    }
    // Waits for each writer, so a caller must have read its pipe to the end or closed it by now; a
    // writer blocked on a full pipe would hold up the destructor.
    ~Service() override {
        for (auto& writer : writers_)
            writer.join();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        if (message.interface() == kColorPicker && message.member() == QLatin1String("pick")) {
            log(QStringLiteral("pick"));
            if (!script_.pickedArgb) {
                bus.send(message.createErrorReply(
                    QStringLiteral("org.kde.kwin.ColorPicker.Error.Cancelled"),
                    QStringLiteral("Color picking got cancelled")));
                return true;
            }
            // The reply is a structure holding one unsigned integer, (u), not a bare number.
            QDBusArgument colour;
            colour.beginStructure();
            colour << uint(*script_.pickedArgb);
            colour.endStructure();
            bus.send(message.createReply(QVariant::fromValue(colour)));
            return true;
        }
        // Returning false leaves the message to QtDBus, which answers it with an error.
        if (message.interface() != kScreenShot)
            return false;
        const bool screen = message.member() == QLatin1String("CaptureScreen");
        if (!screen && message.member() != QLatin1String("CaptureWorkspace"))
            return false;
        // A workspace capture names no output, so it looks up the entry with the empty name.
        const QString output = screen ? message.arguments().value(0).toString() : QString();
        log(message.member() + QLatin1Char(' ') + output);
        const auto pipe = message.arguments().constLast().value<QDBusUnixFileDescriptor>();
        switch (script_.answer) {
        case Answer::Silent:
            // Returning true without a reply marks the call as handled, which leaves the caller to
            // its own timeout.
            return true;
        case Answer::Refuse:
            bus.send(message.createErrorReply(
                QStringLiteral("org.kde.KWin.ScreenShot2.Error.NoAuthorized"),
                QStringLiteral("The process is not authorized to take a screenshot")));
            return true;
        case Answer::Picture:
        case Answer::Truncated:
            break;
        }
        const auto found = script_.outputs.find(output);
        if (found == script_.outputs.end()) {
            bus.send(message.createErrorReply(
                QStringLiteral("org.kde.KWin.ScreenShot2.Error.InvalidScreen"),
                QStringLiteral("Invalid screen requested")));
            return true;
        }
        // The description below is taken from the converted image, so it matches the bytes sent: 4
        // per pixel, or a stride of 400 for a width of 100.
        const QImage image = found->second.convertToFormat(QImage::Format_RGB32);
        QVariantMap description{{QStringLiteral("type"), QStringLiteral("raw")},
                                {QStringLiteral("width"), uint(image.width())},
                                {QStringLiteral("height"), uint(image.height())},
                                {QStringLiteral("stride"), uint(image.bytesPerLine())},
                                {QStringLiteral("format"), uint(image.format())},
                                {QStringLiteral("scale"), script_.scale}};
        if (screen)
            description.insert(QStringLiteral("screen"), output);
        bus.send(message.createReply(QVariant(description)));
        // This copies the pixels, so the writer thread does not depend on the image, which goes
        // when this method returns.
        QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        // Drops the last row: a 100 by 50 picture is described as 20000 bytes, but 19600 are sent.
        if (script_.answer == Answer::Truncated)
            bytes.chop(image.bytesPerLine());
        // The message's descriptor closes with the message, so the thread gets a duplicate that it
        // closes itself. Writing here instead would block once the picture outgrew the pipe.
        writers_.emplace_back(writeAndClose, dup(pipe.fileDescriptor()), std::move(bytes));
        return true;
    }

    QStringList calls() const {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

private:
    void log(const QString& line) {
        QMutexLocker lock(&mutex_);
        calls_.append(line);
    }

    Script script_;
    std::vector<std::thread> writers_;
    mutable QMutex mutex_;
    QStringList calls_;
};

StandInKWin::StandInKWin(const PrivateSessionBus& bus, Script script)
    : connectionName_(QStringLiteral("stand-in-kwin")),
      service_(std::make_unique<Service>(std::move(script))) {
    QDBusConnection connection = bus.connect(connectionName_);
    // The name is claimed last, so a client that sees it finds both objects in place. The first
    // step that fails skips the rest and leaves ready_ false.
    ready_ = connection.isConnected() &&
             connection.registerVirtualObject(QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                              service_.get()) &&
             connection.registerVirtualObject(QStringLiteral("/ColorPicker"), service_.get()) &&
             connection.registerService(QStringLiteral("org.kde.KWin"));
}

StandInKWin::~StandInKWin() {
    {
        // The block lets go of this handle before the connection is closed by name. Both paths are
        // unregistered here, before service_ is destroyed with the members.
        QDBusConnection connection(connectionName_);
        connection.unregisterService(QStringLiteral("org.kde.KWin"));
        connection.unregisterObject(QStringLiteral("/org/kde/KWin/ScreenShot2"));
        connection.unregisterObject(QStringLiteral("/ColorPicker"));
    }
    QDBusConnection::disconnectFromBus(connectionName_);
}

QStringList StandInKWin::calls() const {
    return service_->calls();
}

} // namespace tintora::testing
