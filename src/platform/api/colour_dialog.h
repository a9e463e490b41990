#pragma once

#include <cstdint>
#include <optional>

namespace tintora::platform {

// The modal colour dialog, opened on a colour with the part for custom colours
// shown. Colours are long values (red in the low byte).
class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<std::int32_t> choose(std::int32_t initialLong) = 0;
};

} // namespace tintora::platform
