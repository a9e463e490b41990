#include "platform/dialogs/qt_colour_dialog.h"

#include "platform/api/long_colour_rgb.h"

#include <QColorDialog>

namespace tintora::platform {

std::optional<std::int32_t> QtColourDialog::choose(std::int32_t initialLong) {
    // Qt's widget dialog always shows its custom colours beside the basic ones.
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(rgbOfLong(initialLong)), parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return longOfRgb(chosen.rgb());
}

} // namespace tintora::platform
