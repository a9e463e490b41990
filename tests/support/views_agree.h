#pragma once

#include "main_window/form1.h"

#include <string>

namespace tintora {

// Whether the main window's views describe one colour. Whenever the three
// component boxes hold numbers from 0 to 255, the colour state, the swatch, the
// long value label and (when it holds seven or more characters whose second to
// seventh are hexadecimal digits) the code box must all show those numbers;
// with decimalBoxFollows also the decimal box the label and the hexadecimal box
// the decimal box. Gives what disagrees, or the empty text.
std::string viewsDisagreement(form1& window, bool decimalBoxFollows = true);

} // namespace tintora
