#pragma once

#include "platform/clipboard/clipboard_route.h"

#include <functional>

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tintora::platform {

// Puts a text on the clipboard so that it still pastes after this process has
// ended, by the route chosen for the session (see ClipboardRoute): wl-copy,
// the X clipboard manager (which takes it when this process quits, asked
// through SAVE_TARGETS), or a holder process started for it, which takes the
// clipboard over from this process and serves it until another program
// takes it.
class LastingClipboard : public QObject {
    Q_OBJECT
public:
    // holder: the program and arguments that serve a text given as one more
    // argument; its standard streams are closed, so that a shell reading this
    // process's output is not kept waiting by the holder. The same goes for
    // wl-copy.
    LastingClipboard(QString holderProgram, QStringList holderArguments);

    // done(kept) runs once, from the event loop: kept when the text is with
    // wl-copy, the manager or the holder (or the holder is on its way, where
    // this process cannot see who owns the clipboard).
    void keep(const QString& text, ClipboardRoute route, std::function<void(bool kept)> done);

private:
    void keepWithWlCopy(const QString& text);
    void keepWithHolder(const QString& text);
    void finishLater(bool kept);
    void finish(bool kept);

    QString holderProgram_;
    QStringList holderArguments_;
    std::function<void(bool)> done_;
    QTimer timeout_;
    QMetaObject::Connection watch_;
    QProcess wlCopy_;
};

// The holder's side: owns the clipboard with the text until another program
// takes it, then returns 0; 1 when the clipboard cannot be owned at all.
int serveClipboardUntilTaken(const QString& text);

} // namespace tintora::platform
