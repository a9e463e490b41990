/*
 * Asks KWin for a screenshot over D-Bus without blocking. Two things come back, in either order: a
 * reply describing the picture, and its bytes through a pipe. Both arrivals lead to the same
 * completeness check, which decodes the picture once it has the two. Success and failure alike
 * finish in one place, which records the outcome and signals it a single time.
 */
#include "platform/kwin/kwin_capture_p.h"
#include "platform/kwin/pipe_reader_p.h"

#include "platform/kwin/kwin_picture.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

namespace tintora::platform {

namespace {

const QString kService = QStringLiteral("org.kde.KWin");
const QString kPath = QStringLiteral("/org/kde/KWin/ScreenShot2");
const QString kInterface = QStringLiteral("org.kde.KWin.ScreenShot2");
// Far more than an 8K output's picture; a writer past it is not a screenshot.
constexpr qsizetype kPictureLimit = qsizetype(1) << 30;

} // namespace

// The refusal is matched by the end of its name, whatever comes before it; a name that fits no
// list counts as Unreadable.
CompositorFailure kwinFailureOf(const QString& errorName) {
    if (errorName.endsWith(QLatin1String(".NoAuthorized")) ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.AccessDenied"))
        return CompositorFailure::Refused;
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.TimedOut"))
        return CompositorFailure::NoAnswer;
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
        errorName == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        return CompositorFailure::NotOffered;
    return CompositorFailure::Unreadable;
}

KWinCapture::KWinCapture(const QDBusConnection& bus, const std::string& output, int timeoutMs) {
    shot_.output = output;
    int ends[2];
    // Without O_CLOEXEC a program started meanwhile could inherit the write end and hold back the
    // end of the picture.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        end(CompositorFailure::Unreadable, QStringLiteral("no pipe"));
        return;
    }
    reader_ = std::make_unique<PipeReader>(ends[0], kPictureLimit);
    connect(reader_.get(), &PipeReader::finished, this, &KWinCapture::readEnded);
    QVariantMap options;
    options.insert(QStringLiteral("native-resolution"), true);
    {
        // An empty output asks for the whole workspace and sends no name. The message has a block
        // of its own because it holds a duplicate of the write end, and the reader sees the pipe
        // end only when the last copy is closed.
        QDBusMessage call = QDBusMessage::createMethodCall(
            kService, kPath, kInterface,
            output.empty() ? QStringLiteral("CaptureWorkspace") : QStringLiteral("CaptureScreen"));
        if (!output.empty())
            call << QString::fromStdString(output);
        call << options << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
        close(ends[1]);
        // The timeout covers the reply, not the reading of the pipe.
        call_ = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), this);
    }
    connect(call_, &QDBusPendingCallWatcher::finished, this, &KWinCapture::replied);
}

KWinCapture::~KWinCapture() = default;

void KWinCapture::replied(QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<QVariantMap> reply = *call;
    // The pending call keeps the message it sent, and with it a copy of the
    // pipe's write end: it goes now, so that only KWin holds one.
    call_ = nullptr;
    // Deleted later, because this runs inside the watcher's own signal.
    call->deleteLater();
    if (reply.isError()) {
        const QDBusError error = reply.error();
        end(kwinFailureOf(error.name()), error.name() + QStringLiteral(": ") + error.message());
        return;
    }
    description_ = reply.value();
    shot_.scale = description_->value(QStringLiteral("scale"), 1.0).toDouble();
    endIfComplete();
}

void KWinCapture::readEnded() {
    endIfComplete();
}

void KWinCapture::endIfComplete() {
    // Whichever of reply and pipe comes first returns here, and the second goes on. A pipe that
    // ends early is thus not judged before the reply, whose error tells the reason better.
    if (ended_ || !description_ || !reader_ || !reader_->atEnd())
        return;
    if (reader_->failed()) {
        end(CompositorFailure::Unreadable, QStringLiteral("the picture could not be read"));
        return;
    }
    QString why;
    shot_.pixels = pixelsFromKWinPicture(*description_, reader_->data(), why);
    reader_.reset();
    if (!shot_.pixels) {
        end(CompositorFailure::Unreadable, why);
        return;
    }
    end(std::nullopt, {});
}

void KWinCapture::end(std::optional<CompositorFailure> failure, const QString& detail) {
    // The first outcome stands; later ones are ignored.
    if (ended_)
        return;
    ended_ = true;
    failure_ = failure;
    detail_ = detail;
    reader_.reset();
    // Sent last, so that a slot finds the outcome in place.
    emit endedNow();
}

} // namespace tintora::platform
