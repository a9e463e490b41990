// Hexadecimal digit pairs of pasted and typed HTML codes: HexToNumber against
// the C library's correctly rounded reading of hexadecimal ("0x" + text), on
// the desktop's own case mapping.

#include "colour/colour_errors.h"
#include "colour/hex_to_number.h"
#include "colour/utf8.h"
#include "fuzz_check.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/scripted_message_box.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isUpperHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool allUpperHexDigits(const std::string& text) {
    for (char c : text) {
        if (!isUpperHexDigit(c))
            return false;
    }
    return true;
}

// Summing the digits' parts from the last one gives an error of at most one
// rounding per digit; up to 13 digits (52 bits) every step is exact.
bool closeEnough(double got, double expected, std::size_t digits) {
    if (digits <= 13)
        return got == expected;
    return std::fabs(got - expected) <= expected * static_cast<double>(digits) * 0x1p-52;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(reinterpret_cast<const char*>(data), size);
    const tintora::platform::QtTextCase textCase;
    const std::string upper = textCase.upper(original);

    tintora::platform::ScriptedMessageBox messages;
    std::string text = original;
    double value = 0;
    bool overflowed = false;
    try {
        value = tintora::HexToNumber(text, messages, textCase);
    } catch (const tintora::OverflowError&) {
        overflowed = true;
    }
    FUZZ_CHECK(text == upper, "the caller's text is not its upper-case form");
    if (tintora::utf8::characters(upper).size() > 32767) {
        FUZZ_CHECK(overflowed, "no overflow for a text too long to count");
        return 0;
    }

    if (!allUpperHexDigits(upper)) {
        FUZZ_CHECK(!overflowed, "overflow on a text that is no hexadecimal number");
        FUZZ_CHECK(value == 0, "a text with other characters gave %g", value);
        FUZZ_CHECK(messages.shown.size() == 1, "%zu messages for one refused text",
                   messages.shown.size());
        FUZZ_CHECK(messages.shown[0].text == tintora::kNotHexMessage, "wrong message: %s",
                   messages.shown[0].text.c_str());
        FUZZ_CHECK(messages.shown[0].icon == tintora::platform::MessageIcon::CriticalStop,
                   "the refusal lacks the critical-stop icon");
        FUZZ_CHECK(messages.shown[0].shownTitle() == tintora::platform::kApplicationTitle,
                   "the refusal lacks the application title");
        return 0;
    }

    FUZZ_CHECK(messages.shown.empty(), "a message for the hexadecimal text \"%s\"", upper.c_str());
    const double expected = upper.empty() ? 0 : std::strtod(("0x" + upper).c_str(), nullptr);
    // The place value of a 257th digit from the end, 16^256, is beyond a double.
    if (upper.size() > 256) {
        FUZZ_CHECK(overflowed, "no overflow for %zu digits", upper.size());
        return 0;
    }
    if (overflowed) {
        FUZZ_CHECK(expected >= 0x1p1023, "overflow for a value of %g", expected);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value), "a value beyond a double came back");
    FUZZ_CHECK(closeEnough(value, expected, upper.size()), "\"%s\" gave %.17g, reference %.17g",
               upper.c_str(), value, expected);
    return 0;
}
