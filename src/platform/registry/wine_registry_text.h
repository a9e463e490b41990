#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The escapes of names and string data in Wine's registry files.
namespace tintora::platform::wine_registry_text {

// Reads an escaped text from line[start] up to the first unescaped terminator.
// Gives the position just past the terminator, or nothing when the line ends
// first. Raw bytes of 0x80 and above are read as UTF-8; invalid ones are dropped.
// unitEnds, when given, receives for each unit of the text where in line the
// escape or character it was read from ends.
std::optional<std::size_t> unescape(std::string_view line, std::size_t start, char terminator,
                                    std::u16string& text,
                                    std::vector<std::uint32_t>* unitEnds = nullptr);

enum class EscapeFor { KeyName, ValueText };

// Writes the text as Wine does: pure ASCII, "\" and the quote or the brackets
// escaped, control characters by name or in octal, the rest of non-ASCII as \x.
std::string escape(std::u16string_view text, EscapeFor use);

} // namespace tintora::platform::wine_registry_text
