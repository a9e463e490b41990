/*
 * Checks the whole text before adding up any digit, so a bad character costs one message and
 * leaves no partial sum. The digits are then summed from the right, with each product and sum
 * passed through guarded, which turns an infinity into an OverflowError. An empty text skips both
 * loops and gives 0 without a message.
 */
#include "colour/hex_to_number.h"

#include "colour/colour_errors.h"
#include "colour/utf8.h"

#include <cmath>
#include <limits>

namespace tintora {

namespace {

// The numeric test of one character: does it read as a number on its own.
bool readsAsNumber(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

bool isHexLetter(std::string_view character) {
    return character.size() == 1 && character[0] >= 'A' && character[0] <= 'F';
}

// The value of one of the sixteen digits, or -1 for anything else.
int digitValue(std::string_view character) {
    if (readsAsNumber(character))
        return character[0] - '0';
    if (isHexLetter(character))
        return character[0] - 'A' + 10;
    return -1;
}

double guarded(double value) {
    if (!std::isfinite(value))
        throw OverflowError("hexadecimal value beyond the range of a double");
    return value;
}

} // namespace

double HexToNumber(std::string& text, platform::MessageBox& messages,
                   const platform::TextCase& textCase) {
    // Must come before the check, since isHexLetter accepts only A to F. The caller's text stays
    // changed even when the call then throws or gives 0.
    text = textCase.upper(text);
    const std::vector<std::string_view> characters = utf8::characters(text);
    if (characters.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw OverflowError("text too long to count");

    for (std::string_view character : characters) {
        if (!readsAsNumber(character) && !isHexLetter(character)) {
            messages.show({std::string(kNotHexMessage), platform::MessageIcon::CriticalStop,
                           std::string(platform::kApplicationTitle)});
            return 0;
        }
    }

    double placeValue = 0;
    double sum = 0;
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        // The first round leaves 0, which becomes 1; later rounds give 16, 256 and so on, so "1F"
        // sums 15 * 1 + 1 * 16 = 31. A 257th character takes this to 2^1024 and throws, whatever
        // its digit.
        placeValue = guarded(placeValue * 16);
        if (placeValue == 0)
            placeValue = 1;
        const int digit = digitValue(*it);
        if (digit < 0) {
            messages.show({std::string(kScrewedUpMessage), platform::MessageIcon::CriticalStop,
                           std::nullopt});
            continue;
        }
        sum = guarded(sum + guarded(digit * placeValue));
    }
    return sum;
}

} // namespace tintora
