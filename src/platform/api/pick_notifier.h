#pragma once

#include <cstdint>
#include <string>

namespace tintora::platform {

// A desktop notification telling what a pick gave: the text as its summary,
// a line saying where the text went, and a small swatch of the colour.
// Showing it is a courtesy: where the desktop has no notification service,
// or refuses it, nothing is shown and nothing else changes.
class PickNotifier {
public:
    virtual ~PickNotifier() = default;
    // The colour is a long value (red in the low byte). Returns whether the
    // desktop took the notification.
    virtual bool notify(const std::string& text, const std::string& where,
                        std::int32_t longColour) = 0;
};

} // namespace tintora::platform
