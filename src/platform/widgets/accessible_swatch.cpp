/*
 * Describes a PictureBox to assistive technology as a graphic with a read-only value. Qt calls the
 * factory registered by install() when it needs an interface for an object, and the interface
 * reads the colour from the widget at each query, so it keeps no copy of its own.
 */
#include "platform/widgets/accessible_swatch_p.h"

#include "platform/api/long_colour_rgb.h"
#include "platform/widgets/picture_box.h"

#include <mutex>

#include <QColor>

namespace tintora::platform {

namespace {

// All three colour bytes full: 255 + 256 * 255 + 65536 * 255.
constexpr std::int32_t kWhite = 16777215;

QAccessibleInterface* swatchFactory(const QString& className, QObject* object) {
    // Null tells Qt that this factory has nothing for the class.
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    auto* swatch = qobject_cast<PictureBox*>(object);
    return swatch != nullptr ? new AccessibleSwatch(*swatch) : nullptr;
}

} // namespace

AccessibleSwatch::AccessibleSwatch(PictureBox& swatch)
    : QAccessibleWidget(&swatch, QAccessible::Graphic) {}

const PictureBox& AccessibleSwatch::swatch() const {
    // The cast holds because the constructor takes nothing but a PictureBox.
    return *static_cast<const PictureBox*>(widget());
}

QAccessible::Role AccessibleSwatch::role() const {
    return QAccessible::Graphic;
}

QString AccessibleSwatch::text(QAccessible::Text which) const {
    if (which == QAccessible::Value)
        return QColor::fromRgb(rgbOfLong(swatch().backColour())).name(QColor::HexRgb).toUpper();
    return QAccessibleWidget::text(which);
}

void* AccessibleSwatch::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the value methods only through this cast. It must convert to the second base class
    // before the pointer becomes void*, or the caller would get the wrong base.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleSwatch::currentValue() const {
    return swatch().backColour();
}

// The colour is the program's to set, not the reader's.
void AccessibleSwatch::setCurrentValue(const QVariant& /*value*/) {}

QVariant AccessibleSwatch::maximumValue() const {
    return kWhite;
}
QVariant AccessibleSwatch::minimumValue() const {
    return 0;
}
QVariant AccessibleSwatch::minimumStepSize() const {
    return 1;
}

void AccessibleSwatch::install() {
    static std::once_flag installed;
    // Each PictureBox constructor comes through here; only the first registers the factory.
    std::call_once(installed, [] { QAccessible::installFactory(swatchFactory); });
}

} // namespace tintora::platform
