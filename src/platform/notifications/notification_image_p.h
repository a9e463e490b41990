#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QMetaType>

namespace tintora::platform {

// The "image-data" hint of a notification, laid out as freedesktop
// notification services read it: (iiibiiay), width, height, bytes a row,
// whether there is alpha, bits a sample, samples a pixel, and the pixels,
// rows top first, each sample a byte.
struct NotificationImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = false;
    int bitsPerSample = 8;
    int channels = 3;
    QByteArray data;

    // A square of one colour, RGB without alpha.
    static NotificationImage solid(int side, int red, int green, int blue);
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image);

} // namespace tintora::platform

Q_DECLARE_METATYPE(tintora::platform::NotificationImage)
