#pragma once

#include "platform/api/message_box.h"
#include "platform/api/text_case.h"
#include "platform/api/translation_marker.h"

#include <string>
#include <string_view>

namespace tintora {

// The two messages are shown over the main window, which translates them in
// this context.
inline constexpr const char* kHexMessagesContext = "Form1";
//: Message box over the main window: a pair of the HTML code holds a character
//: that is no hexadecimal digit.
inline constexpr std::string_view kNotHexMessage =
    TINTORA_TRANSLATE_NOOP("Form1", "Number given is not in Hex format");
//: Message box over the main window for a fault that cannot happen: a digit
//: that passed the check could not be read.
inline constexpr std::string_view kScrewedUpMessage =
    TINTORA_TRANSLATE_NOOP("Form1", "Something is Screwed up, Wahhhhhhhhhhh");

// The value of a text of hexadecimal digits, in either case. The caller's text
// is replaced by its upper-case form. A text with any other character shows
// kNotHexMessage and gives 0. Throws OverflowError for a text of more than
// 32767 characters or a value beyond the range of a double.
double HexToNumber(std::string& text, platform::MessageBox& messages,
                   const platform::TextCase& textCase);

} // namespace tintora
