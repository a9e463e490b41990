/*
 * Finds, loads and installs the translation files for one language, the program's and Qt's. The
 * constructors build on each other: the one without arguments supplies the resource folder, the
 * next picks the language from the files there, and the last loads both files. Loading comes
 * before any application exists, while install() needs one, so the two steps are separate.
 */
#include "platform/language/user_translations.h"
#include "platform/language/ui_language_p.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace tintora::platform {

namespace {
const QLatin1String kPrefix("tintora_");
const QLatin1String kSuffix(".qm");
} // namespace

std::vector<std::string> translationsIn(const QString& folder) {
    std::vector<std::string> languages;
    const QStringList files =
        QDir(folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files);
    // "tintora_pt_BR.qm" has 16 characters; without the 8 of the prefix and the 3 of the suffix,
    // the 5 of "pt_BR" remain.
    for (const QString& file : files)
        languages.push_back(
            file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()).toStdString());
    return languages;
}

UserTranslations::UserTranslations(const std::optional<std::string>& language,
                                   const QString& programFolder, const QString& qtFolder)
    : language_(language) {
    if (!language_)
        return;
    const QString name = QString::fromStdString(*language_);
    // A failed load leaves language_ set and only the flag false, so language() may name a
    // language for which install() adds nothing.
    programLoaded_ = program_.load(kPrefix + name, programFolder);
    // Without Qt's translations installed, Qt's own texts stay English.
    qtLoaded_ = qt_.load(QLatin1String("qtbase_") + name,
                         qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                            : qtFolder);
}

UserTranslations::UserTranslations(const QString& programFolder, const QString& qtFolder)
    : UserTranslations(userTranslation(localeVariablesFromEnvironment(),
                                       QLocale::system().uiLanguages(),
                                       translationsIn(programFolder)),
                       programFolder, qtFolder) {}

UserTranslations::UserTranslations()
    : UserTranslations(QString::fromLatin1(kProgramTranslations), QString()) {}

// The application keeps pointers to the translators, not copies, so this object must live as long
// as its texts are wanted.
void UserTranslations::install() {
    // Looked up in the reverse order of installation: the program's first.
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
    if (programLoaded_)
        QCoreApplication::installTranslator(&program_);
}

TranslatedWithoutWindows::TranslatedWithoutWindows(UserTranslations& translations, int& argc,
                                                   char** argv) {
    // A process may have only one QCoreApplication, so an existing one is left as it is and
    // nothing is installed into it.
    if (!translations.language() || QCoreApplication::instance())
        return;
    // QCoreApplication keeps a reference to argc, which is why it is passed by reference all the
    // way and must outlive this object.
    application_ = std::make_unique<QCoreApplication>(argc, argv);
    translations.install();
}

} // namespace tintora::platform
