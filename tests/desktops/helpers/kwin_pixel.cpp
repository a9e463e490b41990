// Prints the pixel at X, Y of KWin's picture of the whole workspace as
// #RRGGBB, read through KWin's screenshot interface. KWin serves that
// interface only to a program whose desktop entry lists it, found by the
// program's path, so the test runs this helper from a path of its own.
//   kwin_pixel X Y
// With "find", it prints "X Y" of the first pixel of that colour instead
// (rows from the top, each from the left), or fails where there is none.
//   kwin_pixel find RRGGBB
#include <cstdio>
#include <unistd.h>

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QVariantMap>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kwin_pixel X Y | kwin_pixel find RRGGBB\n");
        return 2;
    }
    const bool find = QByteArray(argv[1]) == "find";
    const int x = find ? 0 : QByteArray(argv[1]).toInt();
    const int y = find ? 0 : QByteArray(argv[2]).toInt();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    QDBusMessage reply;
    {
        // The call holds a copy of the write end; it goes with the call, so
        // that the read below ends when KWin has written the picture.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureWorkspace"));
        call << QVariantMap() << QVariant::fromValue(QDBusUnixFileDescriptor(pipeEnds[1]));
        close(pipeEnds[1]);
        reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "%s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    QByteArray data;
    char chunk[65536];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        data.append(chunk, got);
    const auto picture = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const int width = picture.value(QStringLiteral("width")).toInt();
    const int height = picture.value(QStringLiteral("height")).toInt();
    const int stride = picture.value(QStringLiteral("stride")).toInt();
    const auto format =
        static_cast<QImage::Format>(picture.value(QStringLiteral("format")).toInt());
    if (picture.value(QStringLiteral("type")).toString() != QLatin1String("raw") || x < 0 ||
        y < 0 || x >= width || y >= height || data.size() < qsizetype(stride) * height) {
        std::fprintf(stderr, "unexpected picture of %lld bytes\n",
                     static_cast<long long>(data.size()));
        return 1;
    }
    const QImage image(reinterpret_cast<const uchar*>(data.constData()), width, height, stride,
                       format);
    if (find) {
        const QRgb wanted = 0xff000000u | QByteArray(argv[2]).toUInt(nullptr, 16);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if ((image.pixel(column, row) | 0xff000000u) == wanted) {
                    std::printf("%d %d\n", column, row);
                    return 0;
                }
        std::fprintf(stderr, "no pixel of #%s\n", argv[2]);
        return 1;
    }
    const QColor colour = image.pixelColor(x, y);
    std::printf("#%02X%02X%02X\n", colour.red(), colour.green(), colour.blue());
    return 0;
}
