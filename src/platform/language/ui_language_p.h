#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QStringList>

namespace tintora::platform {

// The variables that name the locale of messages, as the environment sets
// them (empty when unset).
struct LocaleVariables {
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

LocaleVariables localeVariablesFromEnvironment();

// True when the locale of messages (LC_ALL, else LC_MESSAGES, else LANG) is
// the plain "C" or "POSIX" one. Programs that translate with gettext speak
// English there whatever LANGUAGE says; "C.UTF-8" is not plain, and there
// they follow LANGUAGE.
bool plainMessagesLocale(const LocaleVariables& variables);

// The first of the user's UI languages, best first as Qt gives them ("de-DE",
// "pt-BR", "zh-Hans-CN"), that one of the translations (named "de", "pt_BR",
// "zh_CN") is for: each tried whole, then with its last parts dropped
// ("de-Latn-AT", "de-Latn", "de"). English, where it comes first, is the
// program's own language and wants no translation; so does a list that no
// translation is for.
std::optional<std::string> chooseTranslation(const QStringList& uiLanguages,
                                             const std::vector<std::string>& translations);

// The translation for the user: none under a plain messages locale, else the
// choice among the UI languages.
std::optional<std::string> userTranslation(const LocaleVariables& variables,
                                           const QStringList& uiLanguages,
                                           const std::vector<std::string>& translations);

} // namespace tintora::platform
