#include "messenger/user_settings.h"

#include <cmath>
#include <exception>
#include <limits>
#include <variant>

namespace tintora {

namespace {

// The number of a read; an empty result counts as 0.
std::int32_t numberOf(const RegistryReadResult& result) {
    const auto* number = std::get_if<std::int32_t>(&result);
    return number != nullptr ? *number : 0;
}

// The text of a read; an empty result is the empty text.
std::string textOf(const RegistryReadResult& result) {
    const auto* text = std::get_if<std::string>(&result);
    return text != nullptr ? *text : std::string();
}

} // namespace

std::string BuildUserKeyPath(std::string_view screenName) {
    std::string path = "HKEY_CURRENT_USER\\";
    path += kUsersKeyPath;
    path += '\\';
    path += screenName;
    path += "\\IM";
    return path;
}

void LoadUserSettings(RegistryEditor& editor, std::string& userKeyPath, PreviewControl& preview) {
    try {
        RegistryReadResult v = editor.ReadDwordValue(userKeyPath, kWindowColorValue);
        preview.setBackColour(IsErrorResult(v) ? kDefaultWindowColour : numberOf(v));

        v = editor.ReadDwordValue(userKeyPath, kFontColorValue);
        preview.setForeColour(IsErrorResult(v) ? kDefaultFontColour : numberOf(v));

        // A value with no data at all makes the read raise its error; it is
        // taken as missing, so that size and style still load for this name.
        try {
            v = editor.ReadStringValue(userKeyPath, kFontFaceValue);
        } catch (const InvalidArgumentError&) {
            v = std::string(kRegistryErrorText);
        }
        preview.setFontName(IsErrorResult(v) ? std::string(kDefaultFontName) : textOf(v));

        v = editor.ReadDwordValue(userKeyPath, kFontSizeValue);
        preview.setFontSize(kDefaultFontSize);
        if (!IsErrorResult(v) && numberOf(v) >= kSmallestFontSize &&
            numberOf(v) <= kLargestFontSize)
            preview.setFontSize(numberOf(v));

        v = editor.ReadDwordValue(userKeyPath, kFontStyleValue);
        const std::int32_t style = IsErrorResult(v) ? 0 : numberOf(v);
        preview.setFontBold(StyleIsBold(style));
        preview.setFontItalic(StyleIsItalic(style));
    } catch (const std::exception&) {
        // The preview keeps what the steps so far set and its earlier look
        // for the rest.
    }
}

std::int32_t FontStyleValue(bool bold, bool italic) {
    std::int32_t style = 0;
    if (italic)
        style += 1;
    if (bold)
        style += 2;
    return style;
}

bool StyleIsBold(std::int32_t style) {
    return style == 2 || style == 3;
}
bool StyleIsItalic(std::int32_t style) {
    return style == 1 || style == 3;
}

std::int32_t RoundedFontSize(double points) {
    // nearbyint rounds in the default mode, to the nearest with halves to even.
    const double rounded = std::nearbyint(points);
    if (std::isnan(rounded))
        return 0;
    if (rounded <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace tintora
