/*
 * Builds a one-coloured image and carries such images to and from D-Bus. A D-Bus structure holds
 * no field names, so both operators must keep the same fields in the same order.
 */
#include "platform/notifications/notification_image_p.h"

namespace tintora::platform {

NotificationImage NotificationImage::solid(int side, int red, int green, int blue) {
    NotificationImage image;
    image.width = side;
    image.height = side;
    // Rows are packed without padding: a side of 48 gives a stride of 144 and 144 * 48 = 6912
    // bytes, exactly what the loop appends at three bytes a pixel.
    image.rowStride = 3 * side;
    image.data.reserve(qsizetype(image.rowStride) * side);
    for (int pixel = 0; pixel < side * side; ++pixel) {
        image.data.append(char(red));
        image.data.append(char(green));
        image.data.append(char(blue));
    }
    return image;
}

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image) {
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << image.hasAlpha
             << image.bitsPerSample << image.channels << image.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    argument.endStructure();
    return argument;
}

} // namespace tintora::platform
