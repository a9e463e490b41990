#include "platform/kwin/kwin_screenshot.h"
#include "platform/kwin/kwin_capture_p.h"

namespace tintora::platform {

KWinScreenshot::KWinScreenshot(QDBusConnection bus, int boundMs, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), boundMs_(boundMs) {
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, [this] {
        finish({CompositorFailure::NoAnswer, {}, "no picture within the bound"});
    });
}

KWinScreenshot::~KWinScreenshot() = default;

void KWinScreenshot::captureOutputs(const std::vector<std::string>& outputs, Done done) {
    if (outputs.empty()) {
        cancel();
        done({CompositorFailure::Unreadable, {}, "no output to capture"});
        return;
    }
    start(outputs, std::move(done));
}

void KWinScreenshot::captureWorkspace(Done done) {
    start({std::string()}, std::move(done));
}

void KWinScreenshot::cancel() {
    bound_.stop();
    captures_.clear();
    done_ = nullptr;
}

void KWinScreenshot::start(const std::vector<std::string>& outputs, Done done) {
    cancel();
    done_ = std::move(done);
    // The D-Bus calls carry the bound too, so that none stays pending after it.
    for (const std::string& output : outputs) {
        auto capture = std::make_unique<KWinCapture>(bus_, output, boundMs_);
        connect(capture.get(), &KWinCapture::endedNow, this, &KWinScreenshot::captureEnded,
                Qt::QueuedConnection);
        captures_.push_back(std::move(capture));
    }
    bound_.start(boundMs_);
    // A capture that could not even start has ended already.
    QMetaObject::invokeMethod(this, &KWinScreenshot::captureEnded, Qt::QueuedConnection);
}

void KWinScreenshot::captureEnded() {
    if (captures_.empty())
        return;
    // The first failure decides; else the shots once every one is in.
    for (const auto& capture : captures_)
        if (capture->ended() && capture->failure()) {
            finish({capture->failure(), {}, capture->detail().toStdString()});
            return;
        }
    CompositorShots shots;
    for (const auto& capture : captures_) {
        if (!capture->ended())
            return;
        shots.shots.push_back(capture->shot());
    }
    finish(std::move(shots));
}

void KWinScreenshot::finish(CompositorShots shots) {
    Done done = std::move(done_);
    // The captures may be the sender of the signal that ended them.
    for (auto& capture : captures_)
        capture.release()->deleteLater();
    cancel();
    if (done)
        done(shots);
}

} // namespace tintora::platform
