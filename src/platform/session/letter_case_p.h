#pragma once

#include <string>
#include <string_view>

namespace tintora::platform {

// The session's names (variables' values, Qt's platform names) compare
// without regard to ASCII letter case, as Qt loads its platform plugins.
std::string asciiLowerCase(std::string_view text);
bool equalsIgnoringCase(std::string_view text, std::string_view other);
bool startsWithIgnoringCase(std::string_view text, std::string_view start);

} // namespace tintora::platform
