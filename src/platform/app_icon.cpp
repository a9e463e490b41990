#include "app_icon.h"

#include <QString>

namespace tintora::platform {

QIcon applicationIcon() {
    // The PNGs of the hicolor theme, built into the program as a resource, so
    // the windows have their icon whether or not the theme is installed.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.tintora.Tintora.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace tintora::platform
