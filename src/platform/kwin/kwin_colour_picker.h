#pragma once

#include "platform/api/compositor_capture.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

class QDBusPendingCallWatcher;

namespace tintora::platform {

// KWin's own colour picker (org.kde.kwin.ColorPicker.pick): KWin shows its
// pointer and message, and answers with the colour clicked, or with an error
// when the user ends it with Esc or a right click. It needs no permission.
// The call is bounded, so a pick nobody makes ends as unanswered.
class KWinColourPicker final : public QObject, public CompositorColourPicker {
    Q_OBJECT
public:
    static constexpr int kDefaultBoundMs = 5 * 60 * 1000;

    explicit KWinColourPicker(QDBusConnection bus = QDBusConnection::sessionBus(),
                              int boundMs = kDefaultBoundMs, QObject* parent = nullptr);
    ~KWinColourPicker() override;

    void pick(Done done) override;
    // Drops the answer; KWin's picker itself stays until it is clicked or ended.
    void cancel() override;
    bool busy() const override { return !call_.isNull(); }

private:
    void replied(QDBusPendingCallWatcher* call);

    QDBusConnection bus_;
    int boundMs_;
    QPointer<QDBusPendingCallWatcher> call_;
    Done done_;
};

} // namespace tintora::platform
