/*
 * Measures how well two colours read together and sets widget palettes by it.
 * keepSelectionReadable() checks each colour group with contrastRatio() and replaces failing text
 * colours through readableOn(), while pinColours() sets the colours it is given without checking
 * them.
 */
#include "platform/widgets/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace tintora::platform {

namespace {

// The least contrast at which small text stays readable.
constexpr double kReadableContrast = 4.5;

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1, with a straight segment near
// black and a power curve above it.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0.
double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black against
    // white gives 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void pinColours(QWidget& control, QPalette::ColorRole textRole, const QColor& text,
                QPalette::ColorRole backgroundRole, const QColor& background) {
    // Starting from the control's present palette leaves its other roles as they were.
    QPalette palette = control.palette();
    for (const QPalette::ColorGroup group : kGroups) {
        palette.setColor(group, textRole, text);
        palette.setColor(group, backgroundRole, background);
    }
    control.setPalette(palette);
}

void keepSelectionReadable(QWidget& window) {
    QPalette palette = window.palette();
    bool changed = false;
    for (const QPalette::ColorGroup group : kGroups) {
        const QColor selection = palette.color(group, QPalette::Highlight);
        // Each group is judged by its own pair of colours, so one may be changed while another
        // keeps the theme's.
        if (contrastRatio(palette.color(group, QPalette::HighlightedText), selection) >=
            kReadableContrast)
            continue;
        palette.setColor(group, QPalette::HighlightedText, readableOn(selection));
        changed = true;
    }
    if (changed)
        window.setPalette(palette);
}

} // namespace tintora::platform
