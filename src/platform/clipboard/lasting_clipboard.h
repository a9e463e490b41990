#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tintora::platform {

// Puts a text on the clipboard so that it still pastes after this process has
// ended. An X11 clipboard dies with the program that owns it, so the text goes
// either to the clipboard manager (which takes it when this process quits,
// asked through SAVE_TARGETS), or to a holder process started for it: the
// holder takes the clipboard over from this process and serves it until
// another program takes it.
class LastingClipboard : public QObject {
    Q_OBJECT
public:
    // holder: the program and arguments that serve a text given as one more
    // argument; its standard streams are closed, so that a shell reading this
    // process's output is not kept waiting by the holder.
    LastingClipboard(QString holderProgram, QStringList holderArguments);

    // done(kept) runs once, from the event loop: kept when the text is with the
    // manager or the holder (or the holder is on its way, where this process
    // cannot see who owns the clipboard).
    void keep(const QString& text, bool managerRuns, std::function<void(bool kept)> done);

private:
    void finish(bool kept);

    QString holderProgram_;
    QStringList holderArguments_;
    std::function<void(bool)> done_;
    QTimer timeout_;
    QMetaObject::Connection watch_;
};

// The holder's side: owns the clipboard with the text until another program
// takes it, then returns 0; 1 when the clipboard cannot be owned at all.
int serveClipboardUntilTaken(const QString& text);

} // namespace tintora::platform
