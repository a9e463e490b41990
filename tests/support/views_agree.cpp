/*
 * Takes the three component boxes as the reference and compares the colour state, swatch, label,
 * code box and, on request, the two long value boxes with them. Differences gather in one stream,
 * so a single call reports them together. An empty result also comes back when the component boxes
 * hold no usable numbers, since there is then nothing to compare with.
 */
#include "support/views_agree.h"

#include "colour/long_value.h"
#include "colour/number_text.h"
#include "colour/utf8.h"
#include "platform/api/hex_digit.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/text_box.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace tintora {

namespace {

// Searches the window's descendants by object name and type; a control of that name but another
// type counts as missing and throws too.
template <typename Control> Control& named(form1& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::logic_error(std::string("the main window has no control ") + name);
    return *control;
}

std::optional<int> componentIn(const platform::TextBox& box) {
    const std::optional<std::int16_t> value = TextToInteger(box.text());
    // A number such as 256 parses but is no component, so it is treated like unreadable text.
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return *value;
}

// The value of one hexadecimal digit character, or -1.
int hexDigit(std::string_view character) {
    return character.size() == 1 ? platform::hexDigitValue(character[0]) : -1;
}

// The three pairs of a code box text, when it holds a readable code.
std::optional<std::array<int, 3>> codePairs(const std::string& code) {
    const std::vector<std::string_view> characters = utf8::characters(code);
    // The first character is skipped unread and those after the seventh are ignored: "#FF8000"
    // gives 255, 128, 0.
    if (characters.size() < 7)
        return std::nullopt;
    std::array<int, 3> pairs{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexDigit(characters[1 + 2 * i]);
        const int low = hexDigit(characters[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        pairs[i] = high * 16 + low;
    }
    return pairs;
}

// A long value outside the colour range, pasted or picked, stays in the label
// as it came; the components are its split, each quotient truncated and a
// negative one raised to 0.
bool isOutOfRangeValueOf(const std::string& label, int red, int green, int blue) {
    const std::optional<std::int32_t> value = TextToLong(label);
    // A value inside the range has no such excuse: its label must match the composed colour
    // exactly.
    if (!value || (*value >= 0 && *value <= 0xFFFFFF))
        return false;
    // Red is the lowest byte and blue the highest. C++ division truncates toward zero and a
    // remainder takes the dividend's sign, so -1 splits into 0, 0 and -1, and the last is raised
    // to 0: a label of -1 agrees with boxes 0,0,0.
    const int splitBlue = std::max(*value / 65536, 0);
    const int splitGreen = std::max(*value % 65536 / 256, 0);
    const int splitRed = std::max(*value % 256, 0);
    return splitRed == red && splitGreen == green && splitBlue == blue;
}

} // namespace

std::string viewsDisagreement(form1& window, bool decimalBoxFollows) {
    const std::optional<int> red = componentIn(named<platform::TextBox>(window, "txtRed"));
    const std::optional<int> green = componentIn(named<platform::TextBox>(window, "txtGreen"));
    const std::optional<int> blue = componentIn(named<platform::TextBox>(window, "txtBlue"));
    if (!red || !green || !blue)
        return {};

    std::ostringstream problem;
    const Module1& state = window.colourState();
    if (state.CurRed != *red || state.CurGreen != *green || state.CurBlue != *blue)
        problem << "state " << state.CurRed << "," << state.CurGreen << "," << state.CurBlue
                << "; ";
    // The casts lose nothing, as componentIn let only 0 to 255 through.
    const std::int32_t colour =
        ComposeLong(static_cast<std::int16_t>(*red), static_cast<std::int16_t>(*green),
                    static_cast<std::int16_t>(*blue));
    if (window.picture1().backColour() != colour)
        problem << "swatch " << window.picture1().backColour() << "; ";
    const std::string label = window.lblLong().text();
    if (label != DecimalText(colour) && !isOutOfRangeValueOf(label, *red, *green, *blue))
        problem << "label " << label << "; ";
    const std::string code = named<platform::RichTextBox>(window, "RichTextBox1").text();
    if (const auto pairs = codePairs(code); pairs && *pairs != std::array{*red, *green, *blue})
        problem << "code " << code << "; ";
    // The decimal box is held against the label's text, not the composed colour, so an
    // out-of-range value must appear in both. The hexadecimal box is checked only once those two
    // agree and the text parses as a number.
    if (decimalBoxFollows) {
        const std::string decimal = named<platform::TextBox>(window, "txtLongDec").text();
        const std::string hex = named<platform::TextBox>(window, "txtLongHex").text();
        if (decimal != label)
            problem << "decimal box " << decimal << "; ";
        else if (TextToLong(decimal) && hex != HexText(*TextToLong(decimal)))
            problem << "hexadecimal box " << hex << "; ";
    }
    // Nothing written means that every comparison made has passed.
    if (problem.tellp() == 0)
        return {};
    return "boxes " + std::to_string(*red) + "," + std::to_string(*green) + "," +
           std::to_string(*blue) + " but " + problem.str();
}

} // namespace tintora
