#pragma once

#include <optional>

#include <QObject>
#include <QString>

class QFontDialog;
class QLineEdit;

namespace tintora::platform {

// Qt's font dialog reads its size field as a whole number and refuses a
// decimal point in it. This makes the field take sizes such as "10.5" (with a
// decimal point, whatever the locale) and shows the sample at that size.
class FractionalSizeField : public QObject {
public:
    // On the dialog's own size field, opened on that size; null where the
    // dialog has no size field of the kind Qt builds.
    static FractionalSizeField* install(QFontDialog& dialog, double points);

    // The size in the field, or nothing while it holds no acceptable size.
    std::optional<double> points() const;

private:
    FractionalSizeField(QFontDialog& dialog, QLineEdit& size, QLineEdit& sample);
    void showTyped();

    QLineEdit& size_;
    QLineEdit& sample_;
    QString typed_;
};

} // namespace tintora::platform
