/*
 * Builds four named palettes: one asked from the Fusion style, one parsed from a colour list and
 * two derived from a text and a ground colour. Each call builds them afresh.
 */
#include "support/theme_palettes.h"

#include <cctype>
#include <memory>

#include <QApplication>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace tintora::testing {

namespace {

// qt6ct's "darker" colour scheme as it ships, one colour per palette role in
// the order of QPalette::ColorRole (window text first, placeholder text last).
constexpr const char* kDarkerScheme =
    "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
    "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
    "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";

// An entry's position is its role number. Roles past the list's end keep the default palette's
// colours, and surplus entries are ignored. Alpha comes first in each entry, so #80ffffff is
// half-transparent white.
QPalette fromScheme(const char* scheme) {
    QPalette palette;
    const QStringList colours = QString::fromLatin1(scheme).split(QStringLiteral(", "));
    for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(colours[role]));
    return palette;
}

QPalette highContrast(const QColor& text, const QColor& ground) {
    // Qt takes these as window text, button, light, dark, mid, text, bright text, base and window.
    QPalette palette(text, ground, text, text, QColor(128, 128, 128), text, text, ground, ground);
    palette.setColor(QPalette::Highlight, text);
    palette.setColor(QPalette::HighlightedText, ground);
    palette.setColor(QPalette::ToolTipBase, ground);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    return palette;
}

} // namespace

std::vector<ThemePalette> themePalettes() {
    // The caller owns a style from the factory; the palettes are values and outlive it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return {{"light", fusion->standardPalette()},
            {"darker", fromScheme(kDarkerScheme)},
            {"white on black", highContrast(Qt::white, Qt::black)},
            {"black on white", highContrast(Qt::black, Qt::white)}};
}

// "white on black" becomes "whiteonblack". The cast matters because isalnum is undefined for
// negative char values.
std::string testName(const ThemePalette& theme) {
    std::string name;
    for (const char c : theme.name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

} // namespace tintora::testing
