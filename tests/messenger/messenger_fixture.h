#pragma once

#include "messenger/frm_aim.h"
#include "messenger/preview_box.h"
#include "messenger/screen_name_list.h"
#include "messenger/user_settings.h"
#include "platform/registry/registry_names.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_font_dialog.h"
#include "support/scripted_message_box.h"
#include "support/wine_scratch.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

namespace tintora::testing {

inline std::string imKeyPath(const std::string& screenName) {
    return std::string(kUsersKeyPath) + "\\" + screenName + "\\IM";
}

// A key name as a Wine registry file writes it: "\" and brackets escaped,
// every UTF-16 unit from 0x80 up as "\x" and hex digits (four when a hex
// digit follows, so that it is not read as part of the number).
inline std::string fileKeyName(const std::string& name) {
    const std::u16string units = platform::registry_names::nameToUtf16(name);
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x80) {
            const bool hexFollows = i + 1 < units.size() && units[i + 1] < 0x80 &&
                                    std::isxdigit(static_cast<int>(units[i + 1]));
            char hex[8];
            std::snprintf(hex, sizeof hex, hexFollows ? "\\x%04x" : "\\x%x", unit);
            out += hex;
        } else if (unit == '\\' || unit == '[' || unit == ']') {
            out += '\\';
            out += static_cast<char>(unit);
        } else {
            out += static_cast<char>(unit);
        }
    }
    return out;
}

// The window on a scratch Wine prefix whose user.reg starts as the head of a
// file Wine wrote and holds the screen names' keys that a test puts there.
class MessengerTest : public ::testing::Test {
protected:
    // Value lines of a screen name's "IM" key, as the file holds them.
    void putLine(const std::string& screenName, const std::string& line) {
        keys_[imKeyPath(screenName)].push_back(line);
    }
    void putDword(const std::string& screenName, std::string_view valueName, std::uint32_t value) {
        char data[16];
        std::snprintf(data, sizeof data, "dword:%08x", value);
        putLine(screenName, "\"" + std::string(valueName) + "\"=" + data);
    }
    void putString(const std::string& screenName, std::string_view valueName,
                   std::string_view text) {
        putLine(screenName, "\"" + std::string(valueName) + "\"=\"" + std::string(text) + "\"");
    }
    void putSettings(const std::string& screenName, std::uint32_t window, std::uint32_t font,
                     std::string_view face, std::uint32_t size, std::uint32_t style) {
        putDword(screenName, kWindowColorValue, window);
        putDword(screenName, kFontColorValue, font);
        putString(screenName, kFontFaceValue, face);
        putDword(screenName, kFontSizeValue, size);
        putDword(screenName, kFontStyleValue, style);
    }
    // A key with no values, given by its path below the current user.
    void createKey(const std::string& subKeyPath) { keys_[subKeyPath]; }

    // The window with the scripted font dialog, or with the one given.
    FrmAim& open(platform::FontDialog* font = nullptr) {
        const std::string wineWritten = platform::testing::fixture("aim-users.user.reg");
        std::string file = wineWritten.substr(0, wineWritten.find("\n["));
        for (const auto& [path, lines] : keys_) {
            file += "\n\n[";
            std::size_t start = 0;
            for (std::size_t cut; (cut = path.find('\\', start)) != std::string::npos;
                 start = cut + 1)
                file += fileKeyName(path.substr(start, cut - start)) + "\\\\";
            file += fileKeyName(path.substr(start)) + "] 1797899901";
            for (const std::string& line : lines)
                file += "\n" + line;
        }
        scratch.putUser(file + "\n");
        store = scratch.store();
        window =
            std::make_unique<FrmAim>(*store, colourDialog, font ? *font : fontDialog, messages);
        return *window;
    }
    void select(const std::string& screenName) {
        const auto found =
            window->List1->findItems(QString::fromStdString(screenName), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << screenName;
        window->List1->setCurrentItem(found.front());
    }
    PreviewBox& preview() { return *window->Text1; }

    // What the file holds now, read through a store of its own.
    std::optional<platform::RegistryValue> storedValue(const std::string& screenName,
                                                       std::string_view valueName) {
        const auto reader = scratch.store();
        platform::RegistryKey key = 0;
        if (reader->openKey(platform::registry_root::CurrentUser, imKeyPath(screenName),
                            platform::registry_access::Read, key) != 0)
            return std::nullopt;
        std::vector<std::byte> data(4096);
        std::uint32_t type = 0;
        auto size = static_cast<std::uint32_t>(data.size());
        const std::int32_t status = reader->queryValue(key, valueName, type, data.data(), size);
        reader->closeKey(key);
        if (status != 0)
            return std::nullopt;
        data.resize(size);
        return platform::RegistryValue{std::string(valueName), type, data, std::nullopt, {}};
    }
    std::optional<std::int32_t> storedDword(const std::string& screenName,
                                            std::string_view valueName) {
        const auto value = storedValue(screenName, valueName);
        if (!value || value->data.size() != 4)
            return std::nullopt;
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | std::to_integer<std::uint32_t>(value->data[i]);
        return static_cast<std::int32_t>(bits);
    }
    std::optional<std::string> storedString(const std::string& screenName,
                                            std::string_view valueName) {
        const auto value = storedValue(screenName, valueName);
        if (!value)
            return std::nullopt;
        std::string text;
        for (const std::byte b : value->data)
            text += static_cast<char>(b);
        return text;
    }

    platform::testing::ScratchPrefix scratch;
    std::unique_ptr<platform::WineRegistryStore> store;
    platform::ScriptedColourDialog colourDialog;
    platform::ScriptedFontDialog fontDialog;
    platform::ScriptedMessageBox messages;
    std::unique_ptr<FrmAim> window;

private:
    std::map<std::string, std::vector<std::string>> keys_;
};

} // namespace tintora::testing
