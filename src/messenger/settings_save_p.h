#pragma once

#include "messenger/preview_control_p.h"
#include "messenger/write_outcome_store_p.h"

#include "registry/registry_editor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tintora {

// One value a save writes: a number as REG_DWORD, a text as REG_SZ.
struct SettingWrite {
    std::string_view valueName;
    std::variant<std::int32_t, std::string> data;
};

// What the colour save writes, in its order: "WindowColor", "FontColor".
std::vector<SettingWrite> ColourSettings(const PreviewControl& preview);
// What the font save writes, in its order: "FontSize", "FontStyle", "FontFace".
std::vector<SettingWrite> FontSettings(const PreviewControl& preview);

// Writes the values through userKeyPath, in order.
void WriteSettings(RegistryEditor& editor, std::string& userKeyPath,
                   const std::vector<SettingWrite>& writes);

// Reads every written value back through userKeyPath and gives the names of
// those that do not read as they were written.
std::vector<std::string_view> SettingsNotReadBack(RegistryEditor& editor, std::string& userKeyPath,
                                                  const std::vector<SettingWrite>& writes);

struct SaveOutcome {
    std::vector<std::string_view> unsaved;
    // The first failure the store reported while writing; 0 when none.
    std::int32_t failureStatus = 0;
};

// Writes the values, then reads them back. The editor must work on outcomes.
SaveOutcome SaveSettings(RegistryEditor& editor, WriteOutcomeStore& outcomes,
                         std::string& userKeyPath, const std::vector<SettingWrite>& writes);

} // namespace tintora
