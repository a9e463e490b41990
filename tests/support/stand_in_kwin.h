#pragma once

#include "support/private_session_bus.h"

#include <map>
#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tintora::testing {

// KWin's screenshot interface and colour picker as org.kde.KWin on a private
// bus, served from this process, answering as its script says. Pictures go
// through the caller's pipe as KWin sends them: the reply first, then the
// bytes, from a thread of their own, then the end.
class StandInKWin {
public:
    enum class Answer {
        Picture,   // the output's picture
        Refuse,    // KWin's NoAuthorized error
        Silent,    // no reply at all, as on a locked screen
        Truncated, // a reply describing more bytes than are sent
    };
    struct Script {
        Answer answer = Answer::Picture;
        std::map<QString, QImage> outputs; // by KWin's output name; "" is the workspace
        double scale = 1.0;
        // The colour picker's answer: an ARGB value, or nothing for Esc.
        std::optional<quint32> pickedArgb;
    };

    StandInKWin(const PrivateSessionBus& bus, Script script);
    ~StandInKWin();
    StandInKWin(const StandInKWin&) = delete;
    StandInKWin& operator=(const StandInKWin&) = delete;

    bool isReady() const { return ready_; }
    // One line per call: its method and output.
    QStringList calls() const;

private:
    class Service;
    QString connectionName_;
    std::unique_ptr<Service> service_;
    bool ready_ = false;
};

} // namespace tintora::testing
