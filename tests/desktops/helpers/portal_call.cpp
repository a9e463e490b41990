// Asks the desktop portal once, as an application would, and stays on the
// session bus until the answer: the portal ends a request whose caller has
// left the bus, so a one-shot call from a shell never sees it.
//   portal_call screenshot    prints "response N" and, when granted, "uri URI"
//   portal_call pick-colour   prints "response N" and, when granted, "colour R G B"
// The screenshot is non-interactive. Exit status: 0 when the portal granted
// the request, 1 when it answered otherwise, 2 on no answer within 30 s or an
// error of the call (printed).
#include <cstdio>
#include <utility>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

class Caller : public QObject {
    Q_OBJECT
public:
    explicit Caller(QDBusConnection bus) : bus_(std::move(bus)) {}

    void call(const QString& method) {
        const QString token = QStringLiteral("tintora_portal_call");
        QString sender = bus_.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        // Listening before the call, so an early answer is not missed.
        listen(QStringLiteral("%1/request/%2/%3").arg(kPath, sender, token));
        QVariantMap options{{QStringLiteral("handle_token"), token}};
        if (method == QLatin1String("Screenshot"))
            options.insert(QStringLiteral("interactive"), false);
        QDBusMessage message = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.portal.Screenshot"), method);
        message << QString() << options;
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](auto* finished) {
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            finished->deleteLater();
            if (reply.isError()) {
                std::printf("error %s\n", qPrintable(reply.error().name()));
                QCoreApplication::exit(2);
            } else if (reply.value().path() != handle_) {
                listen(reply.value().path());
            }
        });
    }

private slots:
    void onResponse(uint response, const QVariantMap& results) {
        std::printf("response %u\n", response);
        if (results.contains(QStringLiteral("uri")))
            std::printf("uri %s\n", qPrintable(results.value(QStringLiteral("uri")).toString()));
        const QVariant colour = results.value(QStringLiteral("color"));
        if (colour.canConvert<QDBusArgument>()) {
            const QDBusArgument argument = colour.value<QDBusArgument>();
            double red = 0, green = 0, blue = 0;
            argument.beginStructure();
            argument >> red >> green >> blue;
            argument.endStructure();
            std::printf("colour %.4f %.4f %.4f\n", red, green, blue);
        }
        QCoreApplication::exit(response == 0 ? 0 : 1);
    }

private:
    void listen(const QString& handle) {
        if (!handle_.isEmpty())
            bus_.disconnect(kService, handle_, kRequest, QStringLiteral("Response"), this,
                            SLOT(onResponse(uint, QVariantMap)));
        handle_ = handle;
        bus_.connect(kService, handle_, kRequest, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    }

    QDBusConnection bus_;
    QString handle_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString what = arguments.value(1);
    if (arguments.size() != 2 || (what != "screenshot" && what != "pick-colour")) {
        std::fprintf(stderr, "usage: portal_call screenshot|pick-colour\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::printf("error no session bus\n");
        return 2;
    }
    Caller caller(bus);
    caller.call(what == "screenshot" ? QStringLiteral("Screenshot") : QStringLiteral("PickColor"));
    QTimer::singleShot(30000, [] {
        std::printf("error no answer within 30 s\n");
        QCoreApplication::exit(2);
    });
    const int status = QCoreApplication::exec();
    std::fflush(stdout);
    return status;
}

#include "portal_call.moc"
