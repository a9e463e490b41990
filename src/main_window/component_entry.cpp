#include "main_window/component_entry_p.h"

#include "colour/number_text.h"

#include <algorithm>

namespace tintora {

std::int16_t LimitedComponent(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, 0, 255));
}

std::optional<std::int16_t> ComponentFromText(std::string_view text) {
    if (!IsNumberText(text))
        return std::nullopt;
    if (const auto value = TextToInteger(text))
        return LimitedComponent(*value);
    // A number too large for 16 bits: its sign says which end it lies beyond.
    const auto first = text.find_first_not_of(' ');
    return static_cast<std::int16_t>(text[first] == '-' ? 0 : 255);
}

} // namespace tintora
