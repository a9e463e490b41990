#include "platform/widgets/app_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace tintora::platform {

QIcon applicationIcon() {
    // The PNGs of the hicolor theme, built into the program as a resource, so
    // the windows have their icon whether or not the theme is installed.
    // They are read as PNG outright: a reader left to guess the format loads
    // every image format plugin (and its libraries) to ask it first.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/org.tintora.Tintora.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace tintora::platform
