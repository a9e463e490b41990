#include "messenger/settings_save_p.h"

#include "messenger/user_settings.h"

namespace tintora {

namespace status = platform::registry_status;

std::vector<SettingWrite> ColourSettings(const PreviewControl& preview) {
    return {{kWindowColorValue, preview.backColour()}, {kFontColorValue, preview.foreColour()}};
}

std::vector<SettingWrite> FontSettings(const PreviewControl& preview) {
    return {{kFontSizeValue, RoundedFontSize(preview.fontSize())},
            {kFontStyleValue, FontStyleValue(preview.fontBold(), preview.fontItalic())},
            {kFontFaceValue, preview.fontName()}};
}

void WriteSettings(RegistryEditor& editor, std::string& userKeyPath,
                   const std::vector<SettingWrite>& writes) {
    for (const SettingWrite& write : writes) {
        if (const auto* number = std::get_if<std::int32_t>(&write.data))
            editor.WriteDwordValue(userKeyPath, write.valueName, *number);
        else
            editor.WriteStringValue(userKeyPath, write.valueName,
                                    std::get<std::string>(write.data));
    }
}

namespace {

bool readsBackAsWritten(RegistryEditor& editor, std::string& userKeyPath,
                        const SettingWrite& write) {
    if (const auto* number = std::get_if<std::int32_t>(&write.data)) {
        const RegistryReadResult read = editor.ReadDwordValue(userKeyPath, write.valueName);
        const auto* stored = std::get_if<std::int32_t>(&read);
        return stored != nullptr && *stored == *number;
    }
    try {
        const RegistryReadResult read = editor.ReadStringValue(userKeyPath, write.valueName);
        const auto* stored = std::get_if<std::string>(&read);
        return stored != nullptr && !IsErrorResult(read) &&
               *stored == std::get<std::string>(write.data);
    } catch (const InvalidArgumentError&) {
        return false;
    }
}

} // namespace

std::vector<std::string_view> SettingsNotReadBack(RegistryEditor& editor, std::string& userKeyPath,
                                                  const std::vector<SettingWrite>& writes) {
    std::vector<std::string_view> unsaved;
    for (const SettingWrite& write : writes) {
        if (!readsBackAsWritten(editor, userKeyPath, write))
            unsaved.push_back(write.valueName);
    }
    return unsaved;
}

SaveOutcome SaveSettings(RegistryEditor& editor, WriteOutcomeStore& outcomes,
                         std::string& userKeyPath, const std::vector<SettingWrite>& writes) {
    SaveOutcome outcome;
    outcomes.startRecording();
    WriteSettings(editor, userKeyPath, writes);
    outcomes.stopRecording();
    outcome.failureStatus = outcomes.firstFailure();
    outcome.unsaved = SettingsNotReadBack(editor, userKeyPath, writes);
    return outcome;
}

namespace {

std::string reasonFor(std::string_view screenName, std::int32_t failure) {
    if (screenName.empty())
        return "No screen name is selected.";
    switch (failure) {
    case status::NotFound:
        return "The messenger has no \"IM\" settings key for this screen name, and Chromaset "
               "does not create one.";
    case status::SharingViolation:
        return "Wine is running on this registry and would overwrite the change. Close the "
               "messenger, stop Wine (wineserver -k) and save again.";
    case status::LockViolation:
        return "Another program is saving into this registry; save again in a moment.";
    case status::Busy:
        return "Another program kept changing the registry file while it was saved.";
    case status::AccessDenied:
        return "The registry file may not be written.";
    case status::BadDatabase:
        return "The registry file is not one that Wine would load, so it was left as it is.";
    case status::IoFailed:
        return "The registry file could not be read or written.";
    case status::Success:
        return "They did not read back as they were written.";
    default:
        return "The registry reported error " + std::to_string(failure) + ".";
    }
}

// The setting a value holds, as the window's captions speak of it.
std::string_view settingWords(std::string_view valueName) {
    if (valueName == kWindowColorValue)
        return "background color";
    if (valueName == kFontColorValue)
        return "text color";
    if (valueName == kFontFaceValue)
        return "font name";
    if (valueName == kFontSizeValue)
        return "font size";
    if (valueName == kFontStyleValue)
        return "bold and italic";
    return valueName;
}

} // namespace

std::string UnsavedSettingsMessage(std::string_view screenName, const SaveOutcome& outcome) {
    std::string text = "These settings";
    if (!screenName.empty()) {
        text += " of \"";
        text += screenName;
        text += '"';
    }
    text += " were not saved: ";
    for (std::size_t i = 0; i < outcome.unsaved.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += settingWords(outcome.unsaved[i]);
    }
    text += ".\n\n";
    text += reasonFor(screenName, outcome.failureStatus);
    return text;
}

} // namespace tintora
