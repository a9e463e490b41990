#pragma once

#include "platform/api/desktop_colour.h"

#include <string>

namespace tintora::platform {

// Where a GSettings desktop keeps its background colour.
struct GSettingsBackground {
    std::string schema;
    std::string colourKey;
    std::string shadingKey;
    std::string solidShading;
};

// GNOME (also Unity and Budgie), Cinnamon and MATE.
GSettingsBackground gnomeBackground();
GSettingsBackground cinnamonBackground();
GSettingsBackground mateBackground();

// Sets a GSettings desktop's colour behind its picture: the primary colour,
// drawn solid. The picture settings stay as they are, so a wallpaper stays
// where it is and the colour shows around it or in its place when there is none.
class GSettingsBackgroundColour : public DesktopColour {
public:
    explicit GSettingsBackgroundColour(GSettingsBackground where);

    void setBackgroundColour(std::int32_t longColour) override;
    // Writes a "#rrggbb" colour; false (and nothing written) when the text is
    // no such colour, the schema or a key is missing, or a key is not writable.
    bool setColourCode(const std::string& colourCode);

private:
    GSettingsBackground where_;
};

} // namespace tintora::platform
