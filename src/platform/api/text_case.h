#pragma once

#include <string>
#include <string_view>

namespace tintora::platform {

// The desktop's case mapping of UTF-8 text.
class TextCase {
public:
    virtual ~TextCase() = default;
    virtual std::string upper(std::string_view text) const = 0;
};

} // namespace tintora::platform
