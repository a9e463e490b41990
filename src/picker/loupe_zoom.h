#pragma once

#include <algorithm>
#include <array>

namespace tintora::picker {

// One magnification of the loupe: the side of a cell in logical pixels and
// how many pixels of the copy a row (and a column) of cells shows. The rows
// stay about 120 logical pixels long at every step, so the box keeps its
// size while the zoom changes what it shows.
struct LoupeZoom {
    int cellLogical;
    int span; // odd, so that the hot spot's cell lies in the middle
};

inline constexpr std::array<LoupeZoom, 6> kLoupeZooms{
    {{4, 31}, {6, 21}, {8, 15}, {12, 11}, {16, 9}, {24, 5}}};

// The step an eyedropper starts at: 8 logical pixels a cell, 15 pixels shown.
inline constexpr int kDefaultLoupeZoom = 2;

// The step `steps` further in (or out, below zero), kept within the table.
constexpr int ZoomedStep(int step, int steps) {
    return std::clamp(step + steps, 0, int(kLoupeZooms.size()) - 1);
}

} // namespace tintora::picker
