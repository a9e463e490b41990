#include "messenger/registry_messages_p.h"

#include "messenger/user_settings.h"

#include <QCoreApplication>
#include <QString>

namespace tintora {

namespace {

namespace status = platform::registry_status;

QString tr(const char* text) {
    return QCoreApplication::translate("Chromaset", text);
}

QString quoted(std::string_view screenName) {
    return QString::fromUtf8(screenName.data(), static_cast<qsizetype>(screenName.size()));
}

// What is wrong with the registry file itself, for the statuses that say so.
std::optional<QString> fileProblem(std::int32_t failure) {
    switch (failure) {
    case status::DanglingLink:
        return tr("The registry file is a link to a file that is not there.");
    case status::LinkLoop:
        return tr("The registry file is a link that leads round in a loop.");
    case status::AccessDenied:
        return tr("The registry file may not be read.");
    case status::NotRegularFile:
        return tr("The registry file is not a file (it is a folder, a pipe or a device).");
    case status::FileTooLarge:
        return tr("The registry file is larger than Chromaset reads (256 MB).");
    case status::OutOfMemory:
        return tr("The registry file is too large to read.");
    case status::BadDatabase:
        return tr("The registry file is not one that Wine would load, so it was left as it is.");
    case status::IoFailed:
        return tr("The registry file could not be read or written.");
    default:
        return std::nullopt;
    }
}

QString reasonFor(std::string_view screenName, std::int32_t failure) {
    if (screenName.empty())
        return tr("No screen name is selected.");
    if (failure != status::AccessDenied)
        if (const auto problem = fileProblem(failure))
            return *problem;
    switch (failure) {
    case status::NotFound:
        return tr("The messenger has no \"IM\" settings key for this screen name, and Chromaset "
                  "does not create one.");
    case status::SharingViolation:
        return tr("Wine is running on this registry and would overwrite the change. Close the "
                  "messenger, stop Wine (wineserver -k) and save again.");
    case status::UnfollowedLink:
        return tr("The screen name's settings key is a registry link to a key outside the user's "
                  "registry file, and Chromaset does not follow it.");
    case status::LockViolation:
        return tr("Another program is saving into this registry; save again in a moment.");
    case status::Busy:
        return tr("Another program kept changing the registry file while it was saved.");
    case status::AccessDenied:
        return tr("The registry file may not be written.");
    case status::Success:
        return tr("They did not read back as they were written.");
    default:
        return tr("The registry reported error %1.").arg(failure);
    }
}

// The setting a value holds, as the window's captions speak of it.
QString settingWords(std::string_view valueName) {
    if (valueName == kWindowColorValue)
        return tr("background color");
    if (valueName == kFontColorValue)
        return tr("text color");
    if (valueName == kFontFaceValue)
        return tr("font name");
    if (valueName == kFontSizeValue)
        return tr("font size");
    if (valueName == kFontStyleValue)
        return tr("bold and italic");
    return quoted(valueName);
}

} // namespace

std::string UnsavedSettingsMessage(std::string_view screenName, const SaveOutcome& outcome) {
    QStringList settings;
    for (const std::string_view valueName : outcome.unsaved)
        settings.append(settingWords(valueName));
    const QString list = settings.join(tr(", "));
    const QString head =
        screenName.empty()
            ? tr("These settings were not saved: %1.").arg(list)
            : tr("These settings of \"%1\" were not saved: %2.").arg(quoted(screenName), list);
    return (head + "\n\n" + reasonFor(screenName, outcome.failureStatus)).toStdString();
}

std::string RefusedSaveMessage(std::string_view screenName, const SaveOutcome& outcome) {
    const QString head =
        tr("The settings of \"%1\" were not written. The registry file holds them already, "
           "but it was not saved.")
            .arg(quoted(screenName));
    return (head + "\n\n" + reasonFor(screenName, outcome.failureStatus)).toStdString();
}

std::optional<std::string> EmptyListMessage(std::int32_t failure) {
    const auto problem = fileProblem(failure);
    if (!problem)
        return std::nullopt;
    return (tr("No screen names can be listed.") + "\n\n" + *problem).toStdString();
}

} // namespace tintora
