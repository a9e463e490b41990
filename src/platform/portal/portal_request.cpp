/*
 * Sends one portal method call over D-Bus and delivers its outcome to a callback. start makes a
 * token, subscribes to the request path worked out from it, and then sends the call. Two events
 * may follow in either order: onReply handles the method's own reply, which may move the
 * subscription or report an error, and onResponse handles the signal that carries the result. Both
 * report through finish, and finished_ makes whichever of finish and close comes first the last
 * word.
 */
#include "platform/portal/portal_request_p.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QRandomGenerator>

namespace tintora::platform {

namespace {

// Tokens only need to be unique among this caller's requests; a random part
// keeps another client on the bus from guessing them.
QString newHandleToken() {
    static unsigned counter = 0;
    // The counter goes up with each token and the random part is padded to eight hex digits: a
    // first token with random value 0x1a2b is tintora1_00001a2b.
    return QStringLiteral("tintora%1_%2")
        .arg(++counter)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Errors of the bus itself mean nobody serves the call; any other error name
// comes from a portal that is there and said no.
bool isAbsenceError(const QString& name) {
    return name.startsWith(QLatin1String("org.freedesktop.DBus.Error."));
}

} // namespace

// For example, the unique name :1.42 with token t gives a path ending in request/1_42/t.
QString portalRequestPath(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

PortalRequest::PortalRequest(QDBusConnection bus, Done done, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), done_(std::move(done)) {}

PortalRequest* PortalRequest::start(QDBusConnection bus, const QString& interface,
                                    const QString& method, const QString& parentWindow,
                                    QVariantMap options, Done done, QObject* parent) {
    auto* request = new PortalRequest(bus, std::move(done), parent);
    if (!bus.isConnected()) {
        PortalResponse absent;
        absent.error = QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
        // Queued, so that start returns the request before done runs and the caller can store the
        // pointer first. The kind stays at its default, Absent.
        QMetaObject::invokeMethod(
            request, [request, absent] { request->finish(absent); }, Qt::QueuedConnection);
        return request;
    }

    const QString token = newHandleToken();
    options.insert(QStringLiteral("handle_token"), token);
    request->subscribe(portalRequestPath(bus.baseService(), token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kPortalService), QLatin1String(kPortalPath), interface, method);
    call << parentWindow << options;
    // The watcher is a child of the request, so if the request is deleted before the reply comes,
    // the watcher goes with it and onReply is not called.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, &PortalRequest::onReply);
    return request;
}

void PortalRequest::subscribe(const QString& path) {
    // The old subscription must go before handle_ is overwritten, because unsubscribe needs the
    // old path to match it.
    unsubscribe();
    handle_ = path;
    subscribed_ =
        bus_.connect(QLatin1String(kPortalService), handle_, QLatin1String(kPortalRequestInterface),
                     QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::unsubscribe() {
    if (!subscribed_)
        return;
    bus_.disconnect(QLatin1String(kPortalService), handle_, QLatin1String(kPortalRequestInterface),
                    QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    subscribed_ = false;
}

void PortalRequest::onReply(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    // The Response signal may have come before this reply, or close may have been called; the
    // object then still exists until the event loop carries out deleteLater.
    if (finished_)
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        PortalResponse failed;
        failed.kind = isAbsenceError(reply.error().name()) ? PortalResponse::Kind::Absent
                                                           : PortalResponse::Kind::Refused;
        failed.error = reply.error().name();
        finish(failed);
        return;
    }
    // A successful reply reports nothing yet; it only names the request object, and the outcome
    // comes later through onResponse.
    const QString returned = reply.value().path();
    if (returned != handle_)
        subscribe(returned);
}

void PortalRequest::onResponse(uint code, const QVariantMap& results) {
    if (finished_)
        return;
    PortalResponse response;
    response.kind = PortalResponse::Kind::Answered;
    // The code is passed on as it came, so a cancel is also Answered here and callers must look at
    // the code.
    response.code = code;
    response.results = results;
    finish(response);
}

void PortalRequest::close() {
    if (finished_)
        return;
    // handle_ is empty when start found no bus, as subscribe was never called; there is then no
    // request object to close.
    if (bus_.isConnected() && !handle_.isEmpty()) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QLatin1String(kPortalService), handle_,
                                           QLatin1String(kPortalRequestInterface), "Close");
        bus_.asyncCall(call);
    }
    // Set before the object goes, so a reply, a signal or the queued finish that still arrives
    // before deletion does nothing.
    finished_ = true;
    unsubscribe();
    deleteLater();
}

void PortalRequest::finish(const PortalResponse& response) {
    if (finished_)
        return;
    finished_ = true;
    unsubscribe();
    // The callback is moved to a local and run last: it may start another request or delete the
    // owner of this one, and by then finish no longer needs its members.
    Done done = std::move(done_);
    deleteLater();
    if (done)
        done(response);
}

} // namespace tintora::platform
