#include "platform/dialogs/qt_font_dialog.h"
#include "platform/dialogs/fractional_size_field_p.h"

#include "platform/dialogs/installed_font.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>

namespace tintora::platform {

namespace {

// Qt's dialog has no option to leave out its underline and strikeout boxes;
// they sit in its "Effects" group, which is hidden here. The group keeps its
// room: the sample shares its row, and would be squeezed to nothing. Should a
// later Qt lay the dialog out differently, the boxes stay and their values are
// ignored.
void hideEffects(QFontDialog& dialog) {
    // The group's title as Qt gives it, in the language of Qt's own translations
    // where they are loaded. (Qt's text, which is no text of this program to
    // translate: held in a variable, the update of the translations skips it.)
    const char* const qtTitle = "Effects";
    const QString effectsTitle =
        QCoreApplication::translate("QFontDialog", qtTitle).remove(QLatin1Char('&'));
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (group->title().remove(QLatin1Char('&')) == effectsTitle) {
            QSizePolicy keepsRoom = group->sizePolicy();
            keepsRoom.setRetainSizeWhenHidden(true);
            group->setSizePolicy(keepsRoom);
            group->hide();
        }
    }
}

} // namespace

std::optional<FontChoice> QtFontDialog::choose(const FontChoice& initial) {
    // Open on the family that really shows the font, so that the list has it
    // selected; Qt replaces a family that is not installed by a generic one.
    const QFont requested = installedFont(initial.name, initial.pointSize, initial.bold,
                                          initial.italic, QFont::AnyStyle);
    const double points = initial.pointSize > 0 ? initial.pointSize : 12;
    QFont opening(QFontInfo(requested).family());
    opening.setPointSizeF(points);
    opening.setBold(initial.bold);
    opening.setItalic(initial.italic);
    const QString style = matchingStyleName(opening.family(), initial.bold, initial.italic);
    if (!style.isEmpty())
        opening.setStyleName(style);

    QFontDialog dialog(parent_);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(opening);
    hideEffects(dialog);
    const FractionalSizeField* size = FractionalSizeField::install(dialog, points);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    // What the user left as the dialog showed it keeps the initial value: the
    // name as it was (installed or not), and the size. The size field gives
    // the size, fractional or whole; without it, the dialog's whole number.
    const QFont selected = dialog.selectedFont();
    FontChoice chosen = initial;
    if (selected.family() != shown.family())
        chosen.name = selected.family().toStdString();
    if (size != nullptr) {
        if (const std::optional<double> typed = size->points(); typed && *typed != points)
            chosen.pointSize = *typed;
    } else if (selected.pointSizeF() != shown.pointSizeF()) {
        chosen.pointSize = selected.pointSizeF();
    }
    if (selected.family() != shown.family() || selected.styleName() != shown.styleName() ||
        selected.bold() != shown.bold() || selected.italic() != shown.italic()) {
        chosen.bold = selected.bold();
        chosen.italic = selected.italic();
    }
    return chosen;
}

} // namespace tintora::platform
