#pragma once

#include "messenger/settings_save_p.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintora {

// The texts the settings window shows about the registry, in the user's
// language: the registry code gives a status, these put it in words.

// Which settings of the screen name were not saved, and why as far as the
// outcome tells.
std::string UnsavedSettingsMessage(std::string_view screenName, const SaveOutcome& outcome);

// A save that was refused although its values read back as written: the file
// held them already, but whatever held the registry keeps its own copy.
std::string RefusedSaveMessage(std::string_view screenName, const SaveOutcome& outcome);

// Why the list of screen names is empty, for a listing that failed with that
// status; nothing when there is nothing to say (no registry file, no
// messenger settings in it).
std::optional<std::string> EmptyListMessage(std::int32_t status);

} // namespace tintora
