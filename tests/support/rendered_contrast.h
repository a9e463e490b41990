#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QRect>
#include <QWidget>

namespace tintora::testing {

// A text as the screen shows it: its own colour, the pixel of the glyphs that
// stands out most from what lies behind it (not a smoothed edge pixel), and
// that background pixel.
struct RenderedText {
    int pixels = 0; // how many pixels the text changed
    QColor text;
    QColor behind;
    double ratio = 0;
};

// Renders the window, runs removeText (which takes a text away without
// changing anything else), renders it again and compares the two within area
// (window coordinates): the pixels that changed are the text's, and the
// second rendering holds what lies behind them.
RenderedText measureText(QWidget& window, const QRect& area,
                         const std::function<void()>& removeText);
// The same for several areas of one text, one result for each.
std::vector<RenderedText> measureTexts(QWidget& window, const std::vector<QRect>& areas,
                                       const std::function<void()>& removeText);

} // namespace tintora::testing
