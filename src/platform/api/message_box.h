#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintora::platform {

// Shown by a message box that names no title of its own.
inline constexpr std::string_view kApplicationTitle = "Aim Tintora";

enum class MessageIcon { None, CriticalStop, Warning, Information };

struct Message {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    // Empty: the box shows the application title.
    std::optional<std::string> title;

    std::string shownTitle() const { return title ? *title : std::string(kApplicationTitle); }
};

// A modal message box with a single OK button; show() returns once it is closed.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const Message& message) = 0;
};

} // namespace tintora::platform
