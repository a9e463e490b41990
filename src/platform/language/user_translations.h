#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace tintora::platform {

// The folder of the program's resources that holds its translations.
inline constexpr const char* kProgramTranslations = ":/i18n";

// The languages of the program's translations in a folder, from the names of
// their files, tintora_<language>.qm ("de", "pt_BR").
std::vector<std::string> translationsIn(const QString& folder);

// The program's translation in the user's language and Qt's own translation
// of that language (the buttons, labels and menus of Qt's dialogs and text
// boxes), loaded once when the program starts, before any application
// exists, and installed into its application when that is made. In English
// nothing is loaded.
class UserTranslations {
public:
    // Loads the program's translation of `language` from programFolder and
    // Qt's of the same language from qtFolder (empty: Qt's translations
    // folder); nothing for English.
    UserTranslations(const std::optional<std::string>& language, const QString& programFolder,
                     const QString& qtFolder);
    // Chooses, from the environment, among the translations in programFolder.
    UserTranslations(const QString& programFolder, const QString& qtFolder);
    // Chooses among the program's own translations.
    UserTranslations();
    UserTranslations(const UserTranslations&) = delete;
    UserTranslations& operator=(const UserTranslations&) = delete;

    // The chosen translation's language, or nothing for English.
    const std::optional<std::string>& language() const { return language_; }

    // Into the running application: its texts and Qt's speak the language
    // from here on. Widgets made before keep their texts.
    void install();

private:
    std::optional<std::string> language_;
    QTranslator program_;
    QTranslator qt_;
    bool programLoaded_ = false;
    bool qtLoaded_ = false;
};

// For the lines that the program says before its windows' application exists
// and then ends (the help, a wrong command line, no display): a
// QCoreApplication of its own with the translations installed, made only
// where the language is not English. Lines made while it lives are
// translated.
class TranslatedWithoutWindows {
public:
    TranslatedWithoutWindows(UserTranslations& translations, int& argc, char** argv);

private:
    std::unique_ptr<QCoreApplication> application_;
};

} // namespace tintora::platform
