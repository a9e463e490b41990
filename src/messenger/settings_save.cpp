/*
 * Turns a preview's colours and font into named registry values, writes them and checks them by
 * reading them back. The lists from ColourSettings and FontSettings are what SaveSettings takes.
 * Its outcome holds two separate findings, the status of the first failure and the names that did
 * not read back, since a write can fail although the registry already reads as wanted. The key
 * path goes by reference through each editor call, so a change that one call makes to it carries
 * over to the next.
 */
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
    // No result is looked at here, so one failed write that merely reports a status does not keep
    // the later settings from being written.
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
        // A result of another type gives null here and counts as not saved.
        const auto* stored = std::get_if<std::int32_t>(&read);
        return stored != nullptr && *stored == *number;
    }
    try {
        const RegistryReadResult read = editor.ReadStringValue(userKeyPath, write.valueName);
        const auto* stored = std::get_if<std::string>(&read);
        // An error can also arrive as a string, so holding a string is not enough to show that the
        // read worked.
        return stored != nullptr && !IsErrorResult(read) &&
               *stored == std::get<std::string>(write.data);
    } catch (const InvalidArgumentError&) {
        // Caught for this one setting, so that the remaining ones are still checked.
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
    // Recording ends before the read-back, so the status tells of the writes alone.
    outcomes.stopRecording();
    outcome.failureStatus = outcomes.firstFailure();
    outcome.unsaved = SettingsNotReadBack(editor, userKeyPath, writes);
    return outcome;
}

} // namespace tintora
