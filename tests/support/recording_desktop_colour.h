/*
 * Keeps each background colour asked for, in call order, without touching the desktop.
 */
#pragma once

#include "platform/api/desktop_colour.h"

#include <vector>

namespace tintora::platform {

class RecordingDesktopColour : public DesktopColour {
public:
    void setBackgroundColour(std::int32_t longColour) override { colours.push_back(longColour); }
    std::vector<std::int32_t> colours;
};

} // namespace tintora::platform
