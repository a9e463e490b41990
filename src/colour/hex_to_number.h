#pragma once

#include "platform/api/message_box.h"
#include "platform/api/text_case.h"

#include <string>
#include <string_view>

namespace tintora {

inline constexpr std::string_view kNotHexMessage = "Number given is not in Hex format";
inline constexpr std::string_view kScrewedUpMessage = "Something is Screwed up, Wahhhhhhhhhhh";

// The value of a text of hexadecimal digits, in either case. The caller's text
// is replaced by its upper-case form. A text with any other character shows
// kNotHexMessage and gives 0. Throws OverflowError for a text of more than
// 32767 characters or a value beyond the range of a double.
double HexToNumber(std::string& text, platform::MessageBox& messages,
                   const platform::TextCase& textCase);

} // namespace tintora
