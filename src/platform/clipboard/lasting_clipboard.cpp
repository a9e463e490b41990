#include "platform/clipboard/lasting_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>

namespace tintora::platform {

namespace {
// How long the holder may take to start and take the clipboard over.
constexpr int kHolderTimeoutMs = 5000;
// How long wl-copy may take to set the clipboard; it forks to serve it and
// its first process ends once the compositor has the offer, in a few
// milliseconds.
constexpr int kWlCopyTimeoutMs = 2000;

void closeStandardStreams(QProcess& process) {
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}
} // namespace

LastingClipboard::LastingClipboard(QString holderProgram, QStringList holderArguments)
    : holderProgram_(std::move(holderProgram)), holderArguments_(std::move(holderArguments)) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        if (wlCopy_.state() != QProcess::NotRunning)
            wlCopy_.kill();
        finish(false);
    });
    connect(&wlCopy_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    connect(&wlCopy_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
}

void LastingClipboard::keep(const QString& text, ClipboardRoute route,
                            std::function<void(bool kept)> done) {
    done_ = std::move(done);
    switch (route) {
    case ClipboardRoute::WlCopy:
        keepWithWlCopy(text);
        return;
    case ClipboardRoute::ClipboardManager:
        // The manager takes it when this process quits.
        QGuiApplication::clipboard()->setText(text);
        finishLater(true);
        return;
    case ClipboardRoute::Holder:
        keepWithHolder(text);
        return;
    case ClipboardRoute::None:
        // The compositor may keep it; nothing here can tell.
        QGuiApplication::clipboard()->setText(text);
        finishLater(false);
        return;
    }
}

void LastingClipboard::keepWithWlCopy(const QString& text) {
    wlCopy_.setProgram(QStandardPaths::findExecutable(QStringLiteral("wl-copy")));
    wlCopy_.setArguments({QStringLiteral("--type"), QStringLiteral("text/plain;charset=utf-8"),
                          QStringLiteral("--"), text});
    closeStandardStreams(wlCopy_);
    timeout_.start(kWlCopyTimeoutMs);
    wlCopy_.start();
}

void LastingClipboard::keepWithHolder(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The text is on the clipboard from here on: first ours, then the holder's.
    clipboard->setText(text);
    QProcess holder;
    holder.setProgram(holderProgram_);
    holder.setArguments(holderArguments_ + QStringList{text});
    closeStandardStreams(holder);
    if (!holder.startDetached()) {
        finishLater(false);
        return;
    }
    if (!clipboard->ownsClipboard()) {
        // A clipboard that this process could not take cannot tell when the
        // holder has it.
        finishLater(true);
        return;
    }
    // This process serves the text until the holder has taken it over.
    watch_ =
        connect(clipboard, &QClipboard::changed, this, [this, clipboard](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                finish(true);
        });
    timeout_.start(kHolderTimeoutMs);
}

void LastingClipboard::finishLater(bool kept) {
    QTimer::singleShot(0, this, [this, kept] { finish(kept); });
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
