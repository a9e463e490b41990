#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <QPalette>

namespace tintora::testing {

// A palette a user's desktop may give the program, under a name for the
// test's output.
struct ThemePalette {
    std::string name;
    QPalette palette;
};

// Qt's own light palette, qt6ct's "darker" scheme, and the two high-contrast
// ones: white on black and black on white.
std::vector<ThemePalette> themePalettes();

inline void PrintTo(const ThemePalette& theme, std::ostream* os) {
    *os << theme.name;
}

// The palette's name as a test name: its letters and digits.
std::string testName(const ThemePalette& theme);

} // namespace tintora::testing
