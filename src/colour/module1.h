#pragma once

#include <cstdint>

namespace tintora {

// The current colour of the main window. Every input writes it and every view
// is refreshed from it; nobody keeps a copy.
struct Module1 {
    std::int16_t CurRed = 0;
    std::int16_t CurGreen = 0;
    std::int16_t CurBlue = 0;
    // A long value handed to SplitLong: the caller stores it here, then splits.
    std::int32_t CurLong = 0;
};

} // namespace tintora
