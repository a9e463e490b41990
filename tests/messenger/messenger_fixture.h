#pragma once

#include "messenger/frm_aim.h"
#include "messenger/preview_box.h"
#include "messenger/screen_name_list.h"
#include "messenger/user_settings.h"
#include "platform/memory_registry_store.h"
#include "platform/scripted/scripted_colour_dialog.h"
#include "platform/scripted/scripted_font_dialog.h"
#include "platform/scripted/scripted_message_box.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace tintora::testing {

inline std::string imKeyPath(const std::string& screenName) {
    return std::string(kUsersKeyPath) + "\\" + screenName + "\\IM";
}

// The window on an in-memory registry, with scripted dialogs.
class MemoryMessengerTest : public ::testing::Test {
protected:
    static constexpr platform::RegistryKey kCurrentUser = platform::registry_root::CurrentUser;

    void putDword(const std::string& screenName, std::string_view valueName, std::uint32_t value) {
        store.putDword(kCurrentUser, imKeyPath(screenName), valueName, value);
    }
    void putString(const std::string& screenName, std::string_view valueName,
                   std::string_view text) {
        store.putString(kCurrentUser, imKeyPath(screenName), valueName, text);
    }
    void putSettings(const std::string& screenName, std::uint32_t window, std::uint32_t font,
                     std::string_view face, std::uint32_t size, std::uint32_t style) {
        putDword(screenName, kWindowColorValue, window);
        putDword(screenName, kFontColorValue, font);
        putString(screenName, kFontFaceValue, face);
        putDword(screenName, kFontSizeValue, size);
        putDword(screenName, kFontStyleValue, style);
    }
    std::optional<std::int32_t> storedDword(const std::string& screenName,
                                            std::string_view valueName) {
        const auto value = store.storedValue(kCurrentUser, imKeyPath(screenName), valueName);
        if (!value || value->data.size() != 4)
            return std::nullopt;
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | std::to_integer<std::uint32_t>(value->data[i]);
        return static_cast<std::int32_t>(bits);
    }
    std::optional<std::string> storedString(const std::string& screenName,
                                            std::string_view valueName) {
        const auto value = store.storedValue(kCurrentUser, imKeyPath(screenName), valueName);
        if (!value)
            return std::nullopt;
        std::string text;
        for (const std::byte b : value->data)
            text += static_cast<char>(b);
        return text;
    }

    FrmAim& open() {
        window = std::make_unique<FrmAim>(store, colourDialog, fontDialog, messages);
        return *window;
    }
    void select(const std::string& screenName) {
        const auto found =
            window->List1->findItems(QString::fromStdString(screenName), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << screenName;
        window->List1->setCurrentItem(found.front());
    }
    PreviewBox& preview() { return *window->Text1; }

    platform::MemoryRegistryStore store;
    platform::ScriptedColourDialog colourDialog;
    platform::ScriptedFontDialog fontDialog;
    platform::ScriptedMessageBox messages;
    std::unique_ptr<FrmAim> window;
};

} // namespace tintora::testing
