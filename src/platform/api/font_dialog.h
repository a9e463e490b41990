#pragma once

#include <optional>
#include <string>

namespace tintora::platform {

// The four font settings the font dialog offers: name, size in points
// (fractional), bold and italic. Underline, strikeout and colour are not part
// of it.
struct FontChoice {
    std::string name;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontChoice&) const = default;
};

// The modal font dialog, listing the fonts installed for the screen.
class FontDialog {
public:
    virtual ~FontDialog() = default;
    // The chosen font, or nothing when the user cancelled. An OK that changed
    // nothing gives back the initial font exactly, its name included, even
    // where that font is not installed.
    virtual std::optional<FontChoice> choose(const FontChoice& initial) = 0;
};

} // namespace tintora::platform
