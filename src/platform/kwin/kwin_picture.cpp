/*
 * Checks KWin's description of a picture, then the byte count against it, and only then lays a
 * QImage over the bytes. The order matters because QImage takes the pointer, stride and size on
 * trust. The result owns its pixels, so the caller's bytes may go afterwards.
 */
#include "platform/kwin/kwin_picture.h"

#include "platform/screen/image_pixels.h"

#include <QImage>

namespace tintora::platform {

namespace {

// The formats KWin sends (RGB32 for a screen, premultiplied ARGB32 for the
// workspace) and their kin of four bytes a pixel; anything else is refused
// rather than guessed at.
bool isFourByteFormat(int format) {
    // The checks below count on four bytes a pixel, so a format of another size cannot simply be
    // added here.
    switch (static_cast<QImage::Format>(format)) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

} // namespace

std::shared_ptr<const CapturedPixels> pixelsFromKWinPicture(const QVariantMap& description,
                                                            const QByteArray& bytes, QString& why) {
    if (description.value(QStringLiteral("type")).toString() != QLatin1String("raw")) {
        why = QStringLiteral("not a raw picture");
        return nullptr;
    }
    bool ok[4] = {};
    const qint64 width = description.value(QStringLiteral("width")).toLongLong(&ok[0]);
    const qint64 height = description.value(QStringLiteral("height")).toLongLong(&ok[1]);
    const qint64 stride = description.value(QStringLiteral("stride")).toLongLong(&ok[2]);
    const int format = description.value(QStringLiteral("format")).toInt(&ok[3]);
    // A missing key gives an invalid QVariant, whose conversion leaves its ok false, so absent and
    // unreadable fields are refused alike. A width of 100 needs a stride of at least 400; a larger
    // one means padding after each row and is accepted.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || width <= 0 || height <= 0 || width > 65535 ||
        height > 65535 || !isFourByteFormat(format) || stride < width * 4) {
        why = QStringLiteral("a picture described as %1 x %2, stride %3, format %4")
                  .arg(width)
                  .arg(height)
                  .arg(stride)
                  .arg(format);
        return nullptr;
    }
    // A stride of 400 with 50 rows needs 20000 bytes; surplus bytes are ignored.
    if (bytes.size() < stride * height) {
        why = QStringLiteral("%1 bytes for a picture of %2 x %3, stride %4")
                  .arg(bytes.size())
                  .arg(width)
                  .arg(height)
                  .arg(stride);
        return nullptr;
    }
    const QImage view(reinterpret_cast<const uchar*>(bytes.constData()), int(width), int(height),
                      qsizetype(stride), static_cast<QImage::Format>(format));
    // A copy in the one pixel layout of every capture, independent of the bytes.
    QImage pixels = view.convertToFormat(QImage::Format_RGB32);
    // A picture already in RGB32 comes back from convertToFormat sharing the view's memory, which
    // is that of bytes, so it needs a real copy.
    if (pixels.constBits() == view.constBits())
        pixels = view.copy();
    // QImage reports a failed allocation by a null image, not by an exception.
    if (pixels.isNull()) {
        why = QStringLiteral("no memory for the picture");
        return nullptr;
    }
    return std::make_shared<ImagePixels>(std::move(pixels));
}

} // namespace tintora::platform
