// Typed and pasted numbers: IsNumberText, TextToInteger and TextToLong against
// a reference built from other parts: the grammar as a POSIX extended regular
// expression, and the C library's strtod for the value.

#include "colour/number_text.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex.h>
#include <string>

namespace {

// Blanks, an optional sign, digits with at most one point, an optional
// exponent, blanks.
constexpr const char* kNumberPattern = "^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$";

// The pattern is compiled on the first call and the same regex_t serves every later input, so the
// returned reference stays valid for the whole run.
const regex_t& numberExpression() {
    static regex_t expression = [] {
        regex_t compiled;
        if (regcomp(&compiled, kNumberPattern, REG_EXTENDED | REG_NOSUB) != 0)
            std::abort();
        return compiled;
    }();
    return expression;
}

bool referenceIsNumber(const std::string& text) {
    // regexec stops at the first NUL, so without this test "12", a NUL and "x" would match as the
    // number 12.
    if (text.find('\0') != std::string::npos)
        return false;
    return regexec(&numberExpression(), text.c_str(), 0, nullptr, 0) == 0;
}

// Halves go to the even neighbour before the range test: for 16 bits "2.5" gives 2, "-32768.5"
// gives -32768, but "32767.5" becomes 32768 and yields nothing.
template <typename Integer> std::optional<Integer> referenceWholeNumber(const std::string& text) {
    // The grammar has to come first, since strtod alone would also take "0x10", "inf" or the
    // leading 12 of "12abc".
    if (!referenceIsNumber(text))
        return std::nullopt;
    const double value = std::strtod(text.c_str(), nullptr); // C locale: "." is the point
    const double rounded = std::nearbyint(value);            // halves to even
    // Converting a double outside Integer's range is undefined, so the range is tested before the
    // cast; "1e999" becomes infinity and is refused here too.
    if (!(rounded >= std::numeric_limits<Integer>::min() &&
          rounded <= std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

template <typename Integer>
void checkAgainstReference(const std::optional<Integer>& got, const std::string& text,
                           const char* name) {
    const std::optional<Integer> expected = referenceWholeNumber<Integer>(text);
    // Both must agree on whether there is a number before the values are compared, which makes
    // reading *expected below valid.
    FUZZ_CHECK(got.has_value() == expected.has_value(), "%s(\"%s\"): %s, reference %s", name,
               text.c_str(), got ? "a number" : "nothing", expected ? "a number" : "nothing");
    if (got)
        FUZZ_CHECK(*got == *expected, "%s(\"%s\") = %lld, reference %lld", name, text.c_str(),
                   static_cast<long long>(*got), static_cast<long long>(*expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const bool isNumber = tintora::IsNumberText(text);
    FUZZ_CHECK(isNumber == referenceIsNumber(text), "IsNumberText(\"%s\") = %d", text.c_str(),
               isNumber);

    const std::optional<std::int16_t> integer = tintora::TextToInteger(text);
    const std::optional<std::int32_t> longValue = tintora::TextToLong(text);
    checkAgainstReference(integer, text, "TextToInteger");
    checkAgainstReference(longValue, text, "TextToLong");
    FUZZ_CHECK(!integer || isNumber, "TextToInteger converted a text that is no number");
    // The implication runs one way: each 16-bit result must also come from TextToLong, while
    // "40000" fits only the latter.
    FUZZ_CHECK(!integer || (longValue && *longValue == *integer),
               "TextToInteger and TextToLong disagree on \"%s\"", text.c_str());
    return 0;
}
