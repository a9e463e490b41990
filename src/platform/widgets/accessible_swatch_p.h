#pragma once

#include <QAccessibleWidget>

namespace tintora::platform {

class PictureBox;

// What assistive technology learns of a colour swatch: a graphic whose value
// is the colour, as its long value (red in the low byte) and as its HTML code.
class AccessibleSwatch : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSwatch(PictureBox& swatch);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text which) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Makes Qt describe every swatch with this interface.
    static void install();

private:
    const PictureBox& swatch() const;
};

} // namespace tintora::platform
