#pragma once

#include "platform/api/compositor_capture.h"

#include <memory>
#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

namespace tintora::platform {

class KWinCapture;

// KWin's screenshot interface (org.kde.KWin.ScreenShot2): each output at its
// native resolution, or the whole workspace, read through a pipe. KWin
// answers only a program whose installed desktop entry names its binary and
// lists the interface; it answers nothing while the screen is locked, so a
// request that has not ended within the bound fails as unanswered.
class KWinScreenshot final : public QObject, public CompositorScreenshot {
    Q_OBJECT
public:
    static constexpr int kDefaultBoundMs = 5000;

    explicit KWinScreenshot(QDBusConnection bus = QDBusConnection::sessionBus(),
                            int boundMs = kDefaultBoundMs, QObject* parent = nullptr);
    ~KWinScreenshot() override;

    void captureOutputs(const std::vector<std::string>& outputs, Done done) override;
    void captureWorkspace(Done done) override;
    void cancel() override;
    bool busy() const override { return !captures_.empty(); }

private:
    void start(const std::vector<std::string>& outputs, Done done);
    void captureEnded();
    void finish(CompositorShots shots);

    QDBusConnection bus_;
    int boundMs_;
    QTimer bound_;
    std::vector<std::unique_ptr<KWinCapture>> captures_;
    Done done_;
};

} // namespace tintora::platform
