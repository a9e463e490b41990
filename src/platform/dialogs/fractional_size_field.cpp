#include "platform/dialogs/fractional_size_field_p.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>

namespace tintora::platform {

namespace {

constexpr double kSmallest = 1;
constexpr double kLargest = 512; // the bounds of Qt's own field
constexpr int kDecimals = 2;

QLineEdit* qtSizeField(QFontDialog& dialog) {
    // The one field to which Qt gives a whole-number validator.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr)
            return edit;
    }
    return nullptr;
}

} // namespace

FractionalSizeField* FractionalSizeField::install(QFontDialog& dialog, double points) {
    QLineEdit* size = qtSizeField(dialog);
    auto* sample = dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
    if (size == nullptr || sample == nullptr)
        return nullptr;
    auto* field = new FractionalSizeField(dialog, *size, *sample);
    size->setText(QLocale::c().toString(points, 'g', 6));
    return field;
}

FractionalSizeField::FractionalSizeField(QFontDialog& dialog, QLineEdit& size, QLineEdit& sample)
    : QObject(&dialog), size_(size), sample_(sample), typed_(size.text()) {
    auto* validator = new QDoubleValidator(kSmallest, kLargest, kDecimals, &size_);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    size_.setValidator(validator);
    // Qt's own handling of the field runs first and sets the sample to the
    // whole number it reads; the typed size then replaces it.
    connect(&size_, &QLineEdit::textChanged, this, [this](const QString& text) {
        typed_ = text;
        showTyped();
    });
    // A new family or style makes Qt write its whole number back into the
    // field, without telling; once that has settled the typed size returns.
    connect(&dialog, &QFontDialog::currentFontChanged, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { showTyped(); }, Qt::QueuedConnection);
    });
}

std::optional<double> FractionalSizeField::points() const {
    QString text = typed_;
    int position = 0;
    if (size_.validator()->validate(text, position) != QValidator::Acceptable)
        return std::nullopt;
    return QLocale::c().toDouble(typed_);
}

void FractionalSizeField::showTyped() {
    if (size_.text() != typed_) {
        const QSignalBlocker quiet(size_);
        size_.setText(typed_);
    }
    const std::optional<double> typed = points();
    if (!typed || sample_.font().pointSizeF() == *typed)
        return;
    QFont font = sample_.font();
    font.setPointSizeF(*typed);
    sample_.setFont(font);
}

} // namespace tintora::platform
