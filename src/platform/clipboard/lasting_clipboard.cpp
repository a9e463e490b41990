#include "platform/clipboard/lasting_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>

namespace tintora::platform {

namespace {
// How long the holder may take to start and take the clipboard over.
constexpr int kHolderTimeoutMs = 5000;
} // namespace

LastingClipboard::LastingClipboard(QString holderProgram, QStringList holderArguments)
    : holderProgram_(std::move(holderProgram)), holderArguments_(std::move(holderArguments)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(kHolderTimeoutMs);
    connect(&timeout_, &QTimer::timeout, this, [this] { finish(false); });
}

void LastingClipboard::keep(const QString& text, bool managerRuns,
                            std::function<void(bool kept)> done) {
    done_ = std::move(done);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The text is on the clipboard from here on: first ours, then the holder's.
    clipboard->setText(text);
    if (managerRuns) {
        // The manager takes it when this process quits.
        QTimer::singleShot(0, this, [this] { finish(true); });
        return;
    }
    QProcess holder;
    holder.setProgram(holderProgram_);
    holder.setArguments(holderArguments_ + QStringList{text});
    holder.setStandardInputFile(QProcess::nullDevice());
    holder.setStandardOutputFile(QProcess::nullDevice());
    holder.setStandardErrorFile(QProcess::nullDevice());
    if (!holder.startDetached()) {
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    if (!clipboard->ownsClipboard()) {
        // A clipboard that this process could not take (a Wayland window
        // without the focus) cannot tell when the holder has it.
        QTimer::singleShot(0, this, [this] { finish(true); });
        return;
    }
    // This process serves the text until the holder has taken it over.
    watch_ =
        connect(clipboard, &QClipboard::changed, this, [this, clipboard](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                finish(true);
        });
    timeout_.start();
}

void LastingClipboard::finish(bool kept) {
    timeout_.stop();
    disconnect(watch_);
    if (auto done = std::exchange(done_, nullptr))
        done(kept);
}

int serveClipboardUntilTaken(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (!clipboard->ownsClipboard())
        return 1;
    QObject::connect(clipboard, &QClipboard::changed, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

} // namespace tintora::platform
