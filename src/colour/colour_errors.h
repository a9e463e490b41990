#pragma once

#include <stdexcept>

namespace tintora {

// A count or a sum left the range of its number: a text too long to count in
// 16 bits, or a value beyond the range of a double.
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

} // namespace tintora
