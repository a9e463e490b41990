#pragma once

#include <cstdint>

namespace tintora {

// The colour a long value shows, as a long value in 0..16777215. A value in
// that range is itself everywhere; for one outside it, two rules are in use.

// The main window's rule (the swatch, the colour dialog, the desktop colour):
// the colour of the components that splitting the value gives. Negative parts
// count as 0 and a blue beyond 255 as 255, so -1 is black and 16777216 pure
// blue, as the swatch and the component boxes show them once it is split.
std::int32_t ShownColour(std::int32_t longValue);

// The messenger's rule for a stored colour, and the colour reference of every
// toolkit conversion: its low three bytes, so -1 is white and 16777216 black.
std::int32_t StoredColour(std::int32_t longValue);

} // namespace tintora
