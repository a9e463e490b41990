#pragma once

#include <functional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace tintora::platform {

// How a desktop portal call ended.
struct PortalResponse {
    enum class Kind {
        Answered, // the Request object sent its Response: see code and results
        Refused,  // the portal turned the call down with an error of its own
        Absent,   // no portal answered: no bus, no such service, method or object
    };
    Kind kind = Kind::Absent;
    // Response code: 0 success, 1 cancelled by the user, 2 ended another way.
    uint code = 2;
    QVariantMap results;
    QString error; // the D-Bus error name, when the call itself failed
};

// One call of a method on the desktop portal that answers through an
// org.freedesktop.portal.Request object. The Response signal of the expected
// request path (derived from the bus's unique name and a fresh handle_token)
// is subscribed before the call is sent, so an answer that comes before the
// method's reply is not lost; should the portal return another handle (as
// portals before version 0.9 do), the subscription moves there.
//
// The request deletes itself once it has reported; `done` runs exactly once,
// from the event loop, unless close() came first.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const PortalResponse&)>;

    static PortalRequest* start(QDBusConnection bus, const QString& interface,
                                const QString& method, const QString& parentWindow,
                                QVariantMap options, Done done, QObject* parent = nullptr);

    // Asks the portal to close the request; `done` will not run.
    void close();

    QString handlePath() const { return handle_; }

private slots:
    void onResponse(uint code, const QVariantMap& results);
    void onReply(QDBusPendingCallWatcher* watcher);

private:
    PortalRequest(QDBusConnection bus, Done done, QObject* parent);

    void subscribe(const QString& path);
    void unsubscribe();
    void finish(const PortalResponse& response);

    QDBusConnection bus_;
    Done done_;
    QString handle_;
    bool subscribed_ = false;
    bool finished_ = false;
};

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
inline constexpr const char* kPortalRequestInterface = "org.freedesktop.portal.Request";

// The request path a portal (0.9 and later) gives a caller for a token:
// /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER being the
// caller's unique bus name without its ':' and with '.' turned into '_'.
QString portalRequestPath(const QString& uniqueName, const QString& token);

} // namespace tintora::platform
