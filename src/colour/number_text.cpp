#include "colour/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tintora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The parts of a number text, as IsNumberText's grammar reads them.
struct NumberParts {
    bool negative = false;
    std::string_view mantissa; // digits with at most one point
    std::string_view exponent; // optional sign and digits, or empty
};

std::optional<NumberParts> parseNumber(std::string_view text) {
    text = trimBlanks(text);
    NumberParts parts;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        parts.negative = text[at] == '-';
        ++at;
    }
    const std::size_t mantissaStart = at;
    bool sawPoint = false;
    std::size_t digits = 0;
    for (; at < text.size(); ++at) {
        if (isDigit(text[at]))
            ++digits;
        else if (text[at] == '.' && !sawPoint)
            sawPoint = true;
        else
            break;
    }
    if (digits == 0)
        return std::nullopt;
    parts.mantissa = text.substr(mantissaStart, at - mantissaStart);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const std::size_t exponentStart = at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponentDigits = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == exponentDigits)
            return std::nullopt;
        parts.exponent = text.substr(exponentStart, at - exponentStart);
    }
    if (at != text.size())
        return std::nullopt;
    return parts;
}

// The decimal exponent of the first significant digit, from which an
// out-of-range conversion tells a huge value from a tiny one. Saturates
// far outside the double range so that no count can overflow.
long long leadingExponent(const NumberParts& parts) {
    long long exponent = 0;
    bool negativeExponent = false;
    for (char c : parts.exponent) {
        if (c == '-')
            negativeExponent = true;
        else if (isDigit(c) && exponent < 1'000'000)
            exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        exponent = -exponent;
    long long position = 0; // digits before the point, counted from the first significant one
    bool significant = false;
    bool afterPoint = false;
    for (char c : parts.mantissa) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!significant && c != '0')
            significant = true;
        if (!afterPoint && significant)
            ++position;
        else if (afterPoint && !significant)
            --position;
    }
    return exponent + position;
}

// The text read as the nearest double.
std::optional<double> nearestDouble(std::string_view text) {
    const std::optional<NumberParts> parts = parseNumber(text);
    if (!parts)
        return std::nullopt;
    std::string plain(parts->mantissa);
    if (!parts->exponent.empty())
        plain.append("e").append(parts->exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (leadingExponent(*parts) > 0)
            return std::nullopt; // beyond the double range
        value = 0;               // too small to tell from zero
    } else if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return parts->negative ? -value : value;
}

template <typename Integer> std::optional<Integer> toWholeNumber(std::string_view text) {
    const std::optional<double> value = nearestDouble(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // the default mode rounds halves to even
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

} // namespace

bool IsNumberText(std::string_view text) {
    return parseNumber(text).has_value();
}

std::optional<std::int16_t> TextToInteger(std::string_view text) {
    return toWholeNumber<std::int16_t>(text);
}

std::optional<std::int32_t> TextToLong(std::string_view text) {
    return toWholeNumber<std::int32_t>(text);
}

} // namespace tintora
