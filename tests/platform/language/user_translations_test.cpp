/*
 * Checks which texts change once a UserTranslations object is installed: the program's own, looked
 * up in a fixture folder, and those of Qt's dialogs, looked up in Qt's translations folder. Each
 * test passes the language explicitly, so the environment plays no part, and makes its dialogs
 * only after install(), so that their texts are looked up with the translations in place.
 */
#include "platform/language/user_translations.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

using tintora::platform::translationsIn;
using tintora::platform::UserTranslations;

const QString kFixture = QStringLiteral(TINTORA_FIXTURE_TRANSLATIONS);

QString qtTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Searches nested children too, and compares the raw text, so a shortcut's "&" must be part of the
// text given.
bool hasLabel(const QWidget& dialog, const QString& text) {
    const auto labels = dialog.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&text](const QLabel* label) { return label->text() == text; });
}

TEST(UserTranslations, GermanTranslatesTheProgramsTextsAndQtsOwnDialogs) {
    ASSERT_EQ(translationsIn(kFixture), std::vector<std::string>{"de"});
    UserTranslations translations(std::string("de"), kFixture, qtTranslations());
    translations.install();
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "Print this help and exit.").toStdString(),
              "Diese Hilfe ausgeben und beenden.");
    // An unfinished translation is left out: its text stays English.
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "Options:").toStdString(), "Options:");

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Aim Tintora"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Abbrechen");
    QColorDialog dialog;
    // This label belongs to Qt's own dialog, so it shows that Qt's translation was loaded beside
    // the program's.
    EXPECT_TRUE(hasLabel(dialog, QStringLiteral("&Rot:")));
}

TEST(UserTranslations, EnglishLoadsNothing) {
    // No language means English; the folders are still given, so German would be there to load by
    // mistake.
    UserTranslations translations(std::nullopt, kFixture, qtTranslations());
    translations.install();
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "Print this help and exit.").toStdString(),
              "Print this help and exit.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Aim Tintora"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Cancel");
}

} // namespace
