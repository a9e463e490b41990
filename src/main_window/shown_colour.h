#pragma once

#include <cstdint>

namespace tintora {

// The colour that a long value stands for. A value in 0..16777215 is itself;
// one outside (a pasted -1 or 16777216) stands for the colour of the components
// that splitting it gives: negative parts count as 0 and a blue beyond 255 as
// 255. So -1 is black and 16777216 pure blue, as the swatch and the component
// boxes show them once the value has been split.
std::int32_t ShownColour(std::int32_t longValue);

} // namespace tintora
