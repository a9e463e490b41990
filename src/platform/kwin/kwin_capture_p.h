#pragma once

#include "platform/api/compositor_capture.h"

#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace tintora::platform {

class PipeReader;

// One call of KWin's screenshot interface and the picture that comes back
// through its pipe: the reply comes first, then KWin writes the picture and
// closes its end. The call's own copy of the write end goes with the pending
// call once the reply is in, so that the read sees the end.
class KWinCapture : public QObject {
    Q_OBJECT
public:
    // output: a KWin output name for CaptureScreen, empty for CaptureWorkspace.
    KWinCapture(const QDBusConnection& bus, const std::string& output, int timeoutMs);
    ~KWinCapture() override;

    bool ended() const { return ended_; }
    // Set once ended: the shot, or why there is none.
    const CompositorShot& shot() const { return shot_; }
    std::optional<CompositorFailure> failure() const { return failure_; }
    const QString& detail() const { return detail_; }

signals:
    void endedNow();

private:
    void replied(QDBusPendingCallWatcher* call);
    void readEnded();
    void end(std::optional<CompositorFailure> failure, const QString& detail);
    void endIfComplete();

    std::unique_ptr<PipeReader> reader_;
    QDBusPendingCallWatcher* call_ = nullptr;
    std::optional<QVariantMap> description_;
    CompositorShot shot_;
    std::optional<CompositorFailure> failure_;
    QString detail_;
    bool ended_ = false;
};

// What a D-Bus error from KWin means for a capture or a pick.
CompositorFailure kwinFailureOf(const QString& errorName);

} // namespace tintora::platform
