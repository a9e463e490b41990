/*
 * Decides which translation, if any, the user gets. The locale variables are asked first, as a
 * plain locale rules out every translation; otherwise the UI languages are matched against the
 * translations' names. No value means that the program's own English is used.
 */
#include "platform/language/ui_language_p.h"

#include <algorithm>
#include <cstdlib>

namespace tintora::platform {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool isEnglish(const QString& language) {
    // Expects underscores, which chooseTranslation puts in beforehand; the underscore in the
    // prefix keeps out other codes that begin with "en".
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

} // namespace

LocaleVariables localeVariablesFromEnvironment() {
    return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

bool plainMessagesLocale(const LocaleVariables& variables) {
    // An empty variable counts as unset: with LC_ALL empty, LC_MESSAGES "C" and LANG
    // "de_DE.UTF-8", the "C" decides. If all three are empty, the result is false and the UI
    // languages are consulted.
    const std::string& messages = !variables.lcAll.empty()        ? variables.lcAll
                                  : !variables.lcMessages.empty() ? variables.lcMessages
                                                                  : variables.lang;
    return messages == "C" || messages == "POSIX";
}

std::optional<std::string> chooseTranslation(const QStringList& uiLanguages,
                                             const std::vector<std::string>& translations) {
    for (const QString& uiLanguage : uiLanguages) {
        QString candidate = uiLanguage;
        candidate.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!candidate.isEmpty()) {
            // English ends the whole search, not just this entry: for "en-GB", "de" the answer is
            // none even where a "de" translation exists.
            if (isEnglish(candidate))
                return std::nullopt;
            const std::string name = candidate.toStdString();
            if (std::find(translations.begin(), translations.end(), name) != translations.end())
                return name;
            const qsizetype last = candidate.lastIndexOf(QLatin1Char('_'));
            // "pt_BR" is cut to "pt", and "pt", with no underscore left, to an empty string, which
            // ends the loop.
            candidate.truncate(last < 0 ? 0 : last);
        }
    }
    return std::nullopt;
}

std::optional<std::string> userTranslation(const LocaleVariables& variables,
                                           const QStringList& uiLanguages,
                                           const std::vector<std::string>& translations) {
    if (plainMessagesLocale(variables))
        return std::nullopt;
    return chooseTranslation(uiLanguages, translations);
}

} // namespace tintora::platform
