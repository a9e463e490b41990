#include "messenger/registry_messages_p.h"

#include "messenger/user_settings.h"

#include <QCoreApplication>
#include <QString>

namespace tintora {

namespace {

namespace status = platform::registry_status;

QString quoted(std::string_view screenName) {
    return QString::fromUtf8(screenName.data(), static_cast<qsizetype>(screenName.size()));
}

// What is wrong with the registry file itself, for the statuses that say so.
std::optional<QString> fileProblem(std::int32_t failure) {
    switch (failure) {
    case status::DanglingLink:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset", "The registry file is a link to a file that is not there.");
    case status::LinkLoop:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset", "The registry file is a link that leads round in a loop.");
    case status::AccessDenied:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset", "The registry file may not be read.");
    case status::NotRegularFile:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset", "The registry file is not a file (it is a folder, a pipe or a device).");
    case status::FileTooLarge:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset", "The registry file is larger than Chromaset reads (256 MB).");
    case status::OutOfMemory:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset", "The registry file is too large to read.");
    case status::BadDatabase:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset",
            "The registry file is not one that Wine would load, so it was left as it is.");
    case status::IoFailed:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset",
                                           "The registry file could not be read or written.");
    default:
        return std::nullopt;
    }
}

QString reasonFor(std::string_view screenName, std::int32_t failure) {
    if (screenName.empty())
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset", "No screen name is selected.");
    if (failure != status::AccessDenied)
        if (const auto problem = fileProblem(failure))
            return *problem;
    switch (failure) {
    case status::NotFound:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset",
            "The messenger has no \"IM\" settings key for this screen name, and Chromaset "
            "does not create one.");
    case status::SharingViolation:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset",
            "Wine is running on this registry and would overwrite the change. Close the "
            "messenger, stop Wine (wineserver -k) and save again.");
    case status::UnfollowedLink:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset",
            "The screen name's settings key is a registry link to a key outside the user's "
            "registry file, and Chromaset does not follow it.");
    case status::LockViolation:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset", "Another program is saving into this registry; save again in a moment.");
    case status::Busy:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate(
            "Chromaset", "Another program kept changing the registry file while it was saved.");
    case status::AccessDenied:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset", "The registry file may not be written.");
    case status::Success:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset",
                                           "They did not read back as they were written.");
    default:
        //: Message box of the Chromaset window; the box grows to fit.
        return QCoreApplication::translate("Chromaset", "The registry reported error %1.")
            .arg(failure);
    }
}

// The setting a value holds, as the window's captions speak of it.
QString settingWords(std::string_view valueName) {
    if (valueName == kWindowColorValue)
        //: A setting in the list of the Chromaset window's "were not saved" message (%1 there).
        return QCoreApplication::translate("Chromaset", "background color");
    if (valueName == kFontColorValue)
        //: A setting in the list of the Chromaset window's "were not saved" message (%1 there).
        return QCoreApplication::translate("Chromaset", "text color");
    if (valueName == kFontFaceValue)
        //: A setting in the list of the Chromaset window's "were not saved" message (%1 there).
        return QCoreApplication::translate("Chromaset", "font name");
    if (valueName == kFontSizeValue)
        //: A setting in the list of the Chromaset window's "were not saved" message (%1 there).
        return QCoreApplication::translate("Chromaset", "font size");
    if (valueName == kFontStyleValue)
        //: A setting in the list of the Chromaset window's "were not saved" message (%1 there).
        return QCoreApplication::translate("Chromaset", "bold and italic");
    return quoted(valueName);
}

} // namespace

std::string UnsavedSettingsMessage(std::string_view screenName, const SaveOutcome& outcome) {
    QStringList settings;
    for (const std::string_view valueName : outcome.unsaved)
        settings.append(settingWords(valueName));
    //: What joins the settings in the "were not saved" message's list.
    const QString list = settings.join(QCoreApplication::translate("Chromaset", ", "));
    const QString head =
        screenName.empty()
            //: Chromaset's message box; %1 lists the settings.
            ? QCoreApplication::translate("Chromaset", "These settings were not saved: %1.")
                  .arg(list)
            //: Chromaset's message box; %1 is the screen name, %2 lists the settings.
            : QCoreApplication::translate("Chromaset",
                                          "These settings of \"%1\" were not saved: %2.")
                  .arg(quoted(screenName), list);
    return (head + "\n\n" + reasonFor(screenName, outcome.failureStatus)).toStdString();
}

std::string RefusedSaveMessage(std::string_view screenName, const SaveOutcome& outcome) {
    //: Chromaset's message box; %1 is the screen name.
    const QString head =
        QCoreApplication::translate(
            "Chromaset",
            "The settings of \"%1\" were not written. The registry file holds them already, "
            "but it was not saved.")
            .arg(quoted(screenName));
    return (head + "\n\n" + reasonFor(screenName, outcome.failureStatus)).toStdString();
}

std::optional<std::string> EmptyListMessage(std::int32_t failure) {
    const auto problem = fileProblem(failure);
    if (!problem)
        return std::nullopt;
    //: Chromaset's message box, over the reason why the registry file cannot be read.
    return (QCoreApplication::translate("Chromaset", "No screen names can be listed.") + "\n\n" +
            *problem)
        .toStdString();
}

} // namespace tintora
