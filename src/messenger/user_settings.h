#pragma once

#include "messenger/preview_control_p.h"

#include "registry/registry_editor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora {

// Where the messenger keeps one sub-key per screen name, below the current user.
inline constexpr std::string_view kUsersKeyPath =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";

// The five values of a screen name's "IM" key.
inline constexpr std::string_view kWindowColorValue = "WindowColor";
inline constexpr std::string_view kFontColorValue = "FontColor";
inline constexpr std::string_view kFontFaceValue = "FontFace";
inline constexpr std::string_view kFontSizeValue = "FontSize";
inline constexpr std::string_view kFontStyleValue = "FontStyle";

// The look of a screen name whose values are missing.
inline constexpr std::int32_t kDefaultWindowColour = 16777215;
inline constexpr std::int32_t kDefaultFontColour = 0;
inline constexpr std::string_view kDefaultFontName = "Times New Roman";
inline constexpr std::int32_t kDefaultFontSize = 12;
inline constexpr std::int32_t kSmallestFontSize = 8;
inline constexpr std::int32_t kLargestFontSize = 36;

// The full key path of a screen name's settings, the name taken as it is.
std::string BuildUserKeyPath(std::string_view screenName);

// Reads the five values through userKeyPath into the preview, each missing or
// unreadable one as its default. An error raised on the way ends the loading
// and keeps what was set so far; a "FontFace" with nothing to read counts as
// missing.
void LoadUserSettings(RegistryEditor& editor, std::string& userKeyPath, PreviewControl& preview);

// The stored form of bold and italic: 1 italic, 2 bold, 3 both, 0 neither.
std::int32_t FontStyleValue(bool bold, bool italic);
// A stored style as bold and italic; only 1, 2 and 3 set either.
bool StyleIsBold(std::int32_t style);
bool StyleIsItalic(std::int32_t style);

// The stored form of a size in points: the nearest whole number, a half going
// to the even neighbour.
std::int32_t RoundedFontSize(double points);

} // namespace tintora
