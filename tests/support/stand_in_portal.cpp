// A stand-in for the desktop portal's screenshot interface, for tests: it owns
// org.freedesktop.portal.Desktop on the session bus it is given and answers
// org.freedesktop.portal.Screenshot's Screenshot and PickColor the way the
// real portal does, through a Request object and its Response signal.
//
//   --screenshot FILE        answer Screenshot with success and FILE's uri
//   --screenshot-of-screen DIR  answer Screenshot with success and a picture of
//                            the screen taken at the call, saved in DIR, as a
//                            portal backend does (needs a display)
//   --picture-scale F        stretch that picture by F, as backends that count
//                            physical pixels hand it to a scaled client
//   --screenshot-response N  answer Screenshot with response code N
//   --colour R,G,B           answer PickColor with success and that colour
//   --colour-response N      answer PickColor with response code N
//   --hold                   answer nothing until the request is closed
//   --old-handles            return a request path of its own choosing (as
//                            portals before 0.9 did) and answer a moment after
//                            the reply; otherwise the Response is sent BEFORE
//                            the method's reply, which only a caller that
//                            subscribed before calling will see
//   --log FILE               append one line per call and per Close
//   --screenshot-permission P  also serve the permission store, whose
//                            screenshot permission for programs outside a
//                            sandbox (the empty id) is P ("yes", "no")
//
// It prints "ready" once it owns the name, and runs until it is ended.

#include <cstdio>
#include <memory>
#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

// A colour that travels as a D-Bus structure of three doubles, (ddd).
struct Rgb {
    double red = 0, green = 0, blue = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Rgb& colour) {
    argument.beginStructure();
    argument << colour.red << colour.green << colour.blue;
    argument.endStructure();
    return argument;
}

// Registering the type with QtDBus takes both operators, although this program only sends colours.
const QDBusArgument& operator>>(const QDBusArgument& argument, Rgb& colour) {
    argument.beginStructure();
    argument >> colour.red >> colour.green >> colour.blue;
    argument.endStructure();
    return argument;
}

} // namespace

// The macro must stand outside any namespace, and before the first use of Rgb in a QVariant.
Q_DECLARE_METATYPE(Rgb)

namespace {

const QString kRoot = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// What the command line asked for. A screenshot file or a colour that is set means success and
// overrides the response code beside it.
struct Script {
    std::optional<QString> screenshotFile;
    std::optional<QString> screenshotDir;
    double pictureScale = 1.0;
    uint screenshotResponse = 0;
    std::optional<Rgb> colour;
    uint colourResponse = 0;
    bool hold = false;
    bool oldHandles = false;
    QString logFile;
};

QString describe(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // A value without a text form gives an empty string, so only its key shows in the log.
    return value.toString();
}

// Serves the portal's own path and all request paths below it through one handler, so a request
// needs no object of its own: its path is just a string made up in answer() and recognised again
// when Close arrives on it.
class StandInPortal : public QDBusVirtualObject {
public:
    explicit StandInPortal(Script script) : script_(std::move(script)) {}

    // Only describes the interface to callers that introspect; the calls themselves are told apart
    // in handleMessage.
    QString introspect(const QString& path) const override {
        if (path != kRoot)
            return {};
        return QStringLiteral("<interface name=\"org.freedesktop.portal.Screenshot\">"
                              "<method name=\"Screenshot\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"a{sv}\" direction=\"in\"/>"
                              "<arg type=\"o\" direction=\"out\"/></method>"
                              "<method name=\"PickColor\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"a{sv}\" direction=\"in\"/>"
                              "<arg type=\"o\" direction=\"out\"/></method>"
                              "<property name=\"version\" type=\"u\" access=\"read\"/>"
                              "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        // This comes before the check of the path, since Close arrives on a request's path and not
        // on the root. It is acknowledged for any request, and no Response follows it.
        if (message.interface() == kRequest && message.member() == QLatin1String("Close")) {
            log(QStringLiteral("Close %1").arg(message.path()));
            held_.remove(message.path());
            bus.send(message.createReply());
            return true;
        }
        if (message.path() != kRoot || message.interface() != kScreenshot)
            return false;
        if (message.member() != QLatin1String("Screenshot") &&
            message.member() != QLatin1String("PickColor"))
            return false;
        // Checked before answer(), which takes the two arguments apart on the assumption that they
        // have these types.
        if (message.signature() != QLatin1String("sa{sv}")) {
            bus.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                         QStringLiteral("expected (s, a{sv})")));
            return true;
        }
        answer(message, bus);
        return true;
    }

private:
    void answer(const QDBusMessage& message, const QDBusConnection& bus) {
        const QString parent = message.arguments().value(0).toString();
        // QtDBus delivers the a{sv} still packed in a QDBusArgument, so it has to be unpacked
        // before its keys can be read.
        const QVariantMap options =
            qdbus_cast<QVariantMap>(message.arguments().value(1).value<QDBusArgument>());
        // The options follow in the order of their keys, as in "Screenshot parent_window=
        // handle_token=t1 interactive=false" for an empty parent.
        QString line = QStringLiteral("%1 parent_window=%2").arg(message.member(), parent);
        for (auto it = options.begin(); it != options.end(); ++it)
            line += QStringLiteral(" %1=%2").arg(it.key(), describe(it.value()));
        log(line);

        const QString token = options.value(QStringLiteral("handle_token")).toString();
        // The request path is built from the caller's unique bus name: ":1.42" loses its colon and
        // becomes "1_42", so with the token "t1" the path ends in /request/1_42/t1. A caller can
        // work this out before it calls and subscribe in time.
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        // Without a token, or with old handles, the path is numbered instead: legacy1, legacy2 and
        // so on. The caller learns it only from the reply.
        const QString handle =
            script_.oldHandles || token.isEmpty()
                ? QStringLiteral("%1/request/legacy%2").arg(kRoot).arg(++legacyCount_)
                : QStringLiteral("%1/request/%2/%3").arg(kRoot, sender, token);

        // The signal is addressed to the caller alone and is not broadcast on the bus.
        QDBusMessage response = QDBusMessage::createTargetedSignal(
            message.service(), handle, kRequest, QStringLiteral("Response"));
        // The picture must be taken before the next step, because both the response code and the
        // results depend on screenshotFile. Each call replaces the file of the one before.
        if (message.member() == QLatin1String("Screenshot") && script_.screenshotDir)
            script_.screenshotFile = pictureOfScreen();
        response << responseCode(message.member()) << results(message.member());
        const QDBusMessage reply =
            message.createReply(QVariant::fromValue(QDBusObjectPath(handle)));

        // Holding is looked at first, so with old handles as well the path is still a numbered one
        // but no Response is sent.
        if (script_.hold) {
            held_.insert(handle);
            bus.send(reply);
        } else if (script_.oldHandles) {
            bus.send(reply);
            // The lambda runs after this method has returned, so it keeps its own copies of the
            // connection and the signal.
            QTimer::singleShot(100, [bus, response] { QDBusConnection(bus).send(response); });
        } else {
            QDBusConnection(bus).send(response);
            bus.send(reply);
        }
    }

    QString pictureOfScreen() {
        QScreen* screen = QGuiApplication::primaryScreen();
        // Window 0 stands for the whole screen. Without a screen the picture is a null image.
        QImage picture = screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
        // The size is cut to whole pixels: a width of 1001 at 1.5 becomes 1501. The fast
        // transformation repeats pixels instead of blending them, so no colours appear that were
        // not on the screen.
        if (script_.pictureScale != 1.0)
            picture = picture.scaled(int(picture.width() * script_.pictureScale),
                                     int(picture.height() * script_.pictureScale),
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Counting up gives each call a new file, so a later picture leaves the earlier ones of
        // this run in place.
        const QString file = QDir(*script_.screenshotDir)
                                 .filePath(QStringLiteral("screenshot-%1.png").arg(++shots_));
        picture.save(file);
        return file;
    }

    // 0 reports success and needs something to hand over. Without a file or colour the scripted
    // code is used, and a code of 0, which is also what a missing option gives, turns into 2. So
    // --screenshot-response 1 alone answers 1, while together with --screenshot it answers 0.
    uint responseCode(const QString& member) const {
        if (member == QLatin1String("Screenshot"))
            return script_.screenshotFile
                       ? 0u
                       : (script_.screenshotResponse ? script_.screenshotResponse : 2u);
        return script_.colour ? 0u : (script_.colourResponse ? script_.colourResponse : 2u);
    }

    QVariantMap results(const QString& member) const {
        QVariantMap map;
        if (member == QLatin1String("Screenshot") && script_.screenshotFile)
            map.insert(QStringLiteral("uri"),
                       QUrl::fromLocalFile(*script_.screenshotFile).toString());
        if (member == QLatin1String("PickColor") && script_.colour)
            map.insert(QStringLiteral("color"), QVariant::fromValue(*script_.colour));
        return map;
    }

    void log(const QString& line) const {
        if (script_.logFile.isEmpty())
            return;
        // The file is opened and closed again for each line, and the line is written before the
        // call is answered, so a test that has its reply already finds the call in the log.
        QFile file(script_.logFile);
        if (file.open(QIODevice::Append | QIODevice::Text))
            QTextStream(&file) << line << '\n';
    }

    Script script_;
    // Paths of requests that were replied to but still wait for their Close.
    QSet<QString> held_;
    int legacyCount_ = 0;
    int shots_ = 0;
};

// The permission store's Lookup, for the screenshot table alone.
class StandInPermissionStore : public QDBusVirtualObject {
public:
    explicit StandInPermissionStore(QString permission) : permission_(std::move(permission)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        if (message.member() != QLatin1String("Lookup"))
            return false;
        // Any other table is reported as not found, as if nothing had been stored for it.
        if (message.arguments().value(0).toString() != QLatin1String("screenshot")) {
            bus.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("none")));
            return true;
        }
        // Maps a program's id to its list of permissions; "yes" gives a single entry, the empty id
        // with the list ["yes"].
        QMap<QString, QStringList> permissions;
        permissions.insert(QString(), {permission_});
        // The second value is the entry's data, of which there is none to tell. The QDBusVariant
        // makes it travel as a variant rather than as a plain number.
        bus.send(message.createReply(
            {QVariant::fromValue(permissions), QVariant::fromValue(QDBusVariant(QVariant(0u)))}));
        return true;
    }

private:
    QString permission_;
};

// Takes exactly three numbers: "0.2,0.4,1" gives red 0.2, green 0.4 and blue 1, while "0.2,0.4" or
// "red,0,0" gives nothing.
std::optional<Rgb> parseColour(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    Rgb colour;
    bool ok1 = false, ok2 = false, ok3 = false;
    colour.red = parts[0].toDouble(&ok1);
    colour.green = parts[1].toDouble(&ok2);
    colour.blue = parts[2].toDouble(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return std::nullopt;
    return colour;
}

} // namespace

int main(int argc, char** argv) {
    // A picture of the screen needs a display; the other answers do not.
    bool needsScreen = false;
    // The arguments are searched by hand because the parser needs an application, and which kind
    // to create depends on this option. It is only recognised as a word of its own, with DIR as
    // the next argument.
    for (int i = 1; i < argc; ++i)
        needsScreen = needsScreen || QByteArray(argv[i]) == "--screenshot-of-screen";
    std::unique_ptr<QCoreApplication> application =
        needsScreen ? std::make_unique<QGuiApplication>(argc, argv)
                    : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    // QtDBus must know the type before a colour can be put into a reply.
    qDBusRegisterMetaType<Rgb>();

    QCommandLineParser parser;
    parser.addOptions({
        {"screenshot", "Answer Screenshot with this picture.", "file"},
        {"screenshot-of-screen", "Answer Screenshot with a picture of the screen.", "dir"},
        {"picture-scale", "Stretch the picture of the screen by this factor.", "factor"},
        {"screenshot-response", "Answer Screenshot with this response code.", "code"},
        {"colour", "Answer PickColor with this colour.", "r,g,b"},
        {"colour-response", "Answer PickColor with this response code.", "code"},
        {"hold", "Answer nothing until the request is closed."},
        {"old-handles", "Return request paths of its own, answering after the reply."},
        {"log", "Append a line per call to this file.", "file"},
        {"screenshot-permission", "Serve the permission store with this permission.", "p"},
    });
    // Ends the program by itself on an unknown option or a missing value, so the code below sees
    // only well-formed options.
    parser.process(app);

    Script script;
    if (parser.isSet("screenshot"))
        script.screenshotFile = parser.value("screenshot");
    if (parser.isSet("screenshot-of-screen"))
        script.screenshotDir = parser.value("screenshot-of-screen");
    if (parser.isSet("picture-scale"))
        script.pictureScale = parser.value("picture-scale").toDouble();
    // A missing option reads as an empty text and so becomes 0, which responseCode() takes as no
    // code given.
    script.screenshotResponse = parser.value("screenshot-response").toUInt();
    if (parser.isSet("colour")) {
        script.colour = parseColour(parser.value("colour"));
        // A colour that cannot be read stops the program before it claims a name, so whoever
        // started it gets no "ready".
        if (!script.colour) {
            std::fprintf(stderr, "bad --colour\n");
            return 2;
        }
    }
    script.colourResponse = parser.value("colour-response").toUInt();
    script.hold = parser.isSet("hold");
    script.oldHandles = parser.isSet("old-handles");
    script.logFile = parser.value("log");

    QDBusConnection bus = QDBusConnection::sessionBus();
    StandInPortal portal(script);
    // SubPath sends calls on the request paths below the root to the same object; without it no
    // Close would arrive. The object is registered before the name, so whoever sees the name can
    // already call it.
    if (!bus.registerVirtualObject(kRoot, &portal, QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "cannot serve the portal: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // The map of permissions needs registering too, before the store's first reply carries one.
    qDBusRegisterMetaType<QMap<QString, QStringList>>();
    StandInPermissionStore store(parser.value("screenshot-permission"));
    // The store object always exists but is put on the bus only if the option was given; otherwise
    // its name stays free.
    if (parser.isSet("screenshot-permission") &&
        (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
                                    &store) ||
         !bus.registerService(QStringLiteral("org.freedesktop.impl.portal.PermissionStore")))) {
        std::fprintf(stderr, "cannot serve the permission store\n");
        return 1;
    }
    // Printed only after all the names asked for are owned, so whoever waits for this line can
    // call at once. Output to a pipe is buffered, and without the flush the line would stay here
    // while the event loop runs.
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
