#pragma once

namespace tintora::form1_layout {

// The window's client area at start, in twips from the screen's top-left.
inline constexpr int kStartLeft = 8130;
inline constexpr int kStartTop = 735;
inline constexpr int kStartWidth = 5655;
inline constexpr int kStartHeight = 4275;

// The edges of the layouts: the compact set ends left of Line1, the expanded
// set left of Line3, and every visible control above Line2. The layout switch
// sizes the client area to these lines.
inline constexpr int kLine1X = 2880;
inline constexpr int kLine3X = 5520;
inline constexpr int kLine2Y = 3480;

} // namespace tintora::form1_layout
