#include "picker/loupe_painter.h"
#include "picker/loupe_placement.h"
#include "picker/loupe_zoom.h"
#include "platform/widgets/readable_colours.h"
#include "support/theme_palettes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace tintora::picker {
namespace {

// Placement on a monitor of 1000 x 800 pixels right of another one, for a
// loupe of 300 x 180 kept 16 pixels off the hot spot.
TEST(LoupePlacement, FlipsAtTheEdgesStaysInsideAndOffTheHotSpot) {
    const QRect monitor(1000, 0, 1000, 800);
    const QSize loupe(300, 180);
    const QRect mainWindow(1400, 300, 400, 300);
    struct Case {
        const char* what;
        QPoint hotSpot;
        std::vector<QRect> inFront;
        QPoint expected;
    };
    const std::vector<Case> cases = {
        {"middle: lower right", {1300, 100}, {}, {1317, 117}},
        {"top-left corner", {1000, 0}, {}, {1017, 17}},
        {"right edge: lower left", {1900, 100}, {}, {1584, 117}},
        {"last column", {1999, 100}, {}, {1683, 117}},
        {"bottom edge: upper right", {1300, 700}, {}, {1317, 504}},
        {"bottom-right corner: upper left", {1999, 799}, {}, {1683, 603}},
        {"top-right corner: lower left", {1999, 0}, {}, {1683, 17}},
        {"bottom-left corner: upper right", {1000, 799}, {}, {1017, 603}},
        {"the main window at the lower right: lower left", {1390, 200}, {mainWindow}, {1074, 217}},
        {"main window below: upper right", {1050, 480}, {QRect(1000, 500, 1000, 300)}, {1067, 284}},
        {"windows everywhere: the first corner that fits", {1300, 400}, {monitor}, {1317, 417}},
    };
    for (const Case& test : cases) {
        const QRect placed = PlaceLoupe(test.hotSpot, loupe, 16, monitor, test.inFront);
        EXPECT_EQ(placed.topLeft(), test.expected) << test.what;
        EXPECT_EQ(placed.size(), loupe) << test.what;
        EXPECT_TRUE(monitor.contains(placed)) << test.what;
        EXPECT_FALSE(placed.contains(test.hotSpot)) << test.what;
    }
}

TEST(LoupePlacement, OnAMonitorTooNarrowItStaysOffTheHotSpotBelowOrAbove) {
    const QRect monitor(0, 0, 250, 600);
    for (const QPoint hotSpot : {QPoint(0, 0), QPoint(249, 300), QPoint(120, 599)}) {
        const QRect placed = PlaceLoupe(hotSpot, QSize(300, 180), 16, monitor, {});
        EXPECT_FALSE(placed.contains(hotSpot)) << hotSpot.x() << "," << hotSpot.y();
        EXPECT_GE(placed.top(), 0);
        EXPECT_LE(placed.bottom(), 599);
        EXPECT_EQ(placed.left(), 0);
    }
}

// A copy whose neighbouring pixels all differ, odd ones included.
QImage patternedCopy(int width, int height) {
    QImage copy(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            copy.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + 3 * y) % 256));
    return copy;
}

// Each cell holds exactly its pixel of the copy at every ratio and zoom
// step; the centre cell's outline lies on its neighbours' inner edges, which
// are left out.
TEST(LoupePainter, EachCellIsExactlyItsPixelAtEveryZoom) {
    const QImage copy = patternedCopy(64, 48);
    const QFont font = QApplication::font();
    for (const double ratio : {1.0, 1.25, 1.5, 2.0})
        for (int zoom = 0; zoom < int(kLoupeZooms.size()); ++zoom) {
            const LoupeMetrics metrics = LoupeMetrics::at(ratio, font, zoom);
            const int half = metrics.span / 2;
            ASSERT_EQ(metrics.cell, int(std::lround(kLoupeZooms[zoom].cellLogical * ratio)));
            for (const QPoint pixel : {QPoint(31, 21), QPoint(0, 0), QPoint(63, 47)}) {
                QImage target(metrics.size + QSize(20, 20), QImage::Format_RGB32);
                target.fill(Qt::magenta);
                const QPoint topLeft(13, 7);
                {
                    QPainter painter(&target);
                    PaintLoupe(painter, metrics, topLeft, copy, pixel, pixel + QPoint(1000, 0));
                }
                const QPoint corner = topLeft + metrics.grid.topLeft();
                const QRect centre(corner + QPoint(half, half) * metrics.cell,
                                   QSize(metrics.cell, metrics.cell));
                const QRect outlined = centre.adjusted(-2 * metrics.ring, -2 * metrics.ring,
                                                       2 * metrics.ring, 2 * metrics.ring);
                int checked = 0;
                for (int y = 0; y < metrics.grid.height(); ++y)
                    for (int x = 0; x < metrics.grid.width(); ++x) {
                        const QPoint at = corner + QPoint(x, y);
                        if (outlined.contains(at) && !centre.contains(at))
                            continue;
                        const QPoint source =
                            pixel + QPoint(x / metrics.cell - half, y / metrics.cell - half);
                        if (!copy.rect().contains(source))
                            continue;
                        ASSERT_EQ(target.pixel(at), copy.pixel(source))
                            << "ratio " << ratio << " zoom " << zoom << " pixel " << pixel.x()
                            << "," << pixel.y() << " at " << x << "," << y;
                        ++checked;
                    }
                // A corner pixel leaves a quarter of the cells on the copy.
                EXPECT_GT(checked, (half + 1) * (half + 1) * metrics.cell * metrics.cell / 2);
                // Nothing is painted outside the loupe.
                EXPECT_EQ(target.pixel(topLeft - QPoint(1, 1)), QColor(Qt::magenta).rgb());
                EXPECT_EQ(
                    target.pixel(topLeft + QPoint(metrics.size.width(), metrics.size.height())),
                    QColor(Qt::magenta).rgb());
            }
        }
}

// The box hugs what it shows: the cells centred, no band beside them wider
// than the text needs, everything inside the box, and at no step larger than
// half as much again as the loupe of 315 x 160 logical pixels that showed 15
// pixels whatever the zoom.
TEST(LoupePainter, TheBoxHugsItsCellsAndStaysWithinBoundsAtEveryZoom) {
    const QFont font = QApplication::font();
    for (const double ratio : {1.0, 1.5, 2.0}) {
        QSize smallest = LoupeMetrics::at(ratio, font, 0).size, largest = smallest;
        for (int zoom = 0; zoom < int(kLoupeZooms.size()); ++zoom) {
            const LoupeMetrics metrics = LoupeMetrics::at(ratio, font, zoom);
            const QString what = QStringLiteral("ratio %1 zoom %2").arg(ratio).arg(zoom);
            const QRect box(QPoint(0, 0), metrics.size);
            const int leftBand = metrics.grid.left();
            const int rightBand = box.right() - metrics.grid.right();
            EXPECT_LE(std::abs(leftBand - rightBand), 1) << qPrintable(what);
            for (const QRect& part :
                 {metrics.grid, metrics.colourLine, metrics.positionLine, metrics.hintArea}) {
                EXPECT_TRUE(box.contains(part)) << qPrintable(what);
                EXPECT_LE(part.width(), std::max(metrics.grid.width(), metrics.colourLine.width()))
                    << qPrintable(what);
            }
            // The hint takes two lines at most.
            EXPECT_LT(metrics.hintArea.height(), 2.5 * QFontMetrics(metrics.hintFont).lineSpacing())
                << qPrintable(what);
            EXPECT_LE(metrics.size.width(), 1.5 * 315 * ratio) << qPrintable(what);
            EXPECT_LE(metrics.size.height(), 1.5 * 160 * ratio) << qPrintable(what);
            smallest = smallest.boundedTo(metrics.size);
            largest = largest.expandedTo(metrics.size);
        }
        // The zoom changes what the box shows far more than its size.
        EXPECT_LE(largest.width(), smallest.width() * 1.2) << ratio;
    }
    // Each step magnifies more and shows fewer pixels than the one before.
    for (std::size_t zoom = 1; zoom < kLoupeZooms.size(); ++zoom) {
        EXPECT_GT(kLoupeZooms[zoom].cellLogical, kLoupeZooms[zoom - 1].cellLogical);
        EXPECT_LT(kLoupeZooms[zoom].span, kLoupeZooms[zoom - 1].span);
        EXPECT_EQ(kLoupeZooms[zoom].span % 2, 1);
    }
}

// The loupe's text reads at 4.5 : 1 or better against the box under every
// theme the desktop may give the program: the pixel of each line that stands
// out most from the box's background.
TEST(LoupePainter, ItsTextReadsUnderEveryTheme) {
    const QImage copy = patternedCopy(64, 48);
    const QPalette before = QApplication::palette();
    for (const testing::ThemePalette& theme : testing::themePalettes()) {
        QApplication::setPalette(theme.palette);
        for (const double ratio : {1.0, 2.0}) {
            const LoupeMetrics metrics = LoupeMetrics::at(ratio, QApplication::font(), 0);
            QImage target(metrics.size, QImage::Format_RGB32);
            {
                QPainter painter(&target);
                PaintLoupe(painter, metrics, QPoint(0, 0), copy, QPoint(20, 20), QPoint(20, 20));
            }
            const QColor box(
                target.pixel(metrics.padding, metrics.size.height() - metrics.padding));
            // The code beside the swatch: the right part of its line.
            const QRect codeSide =
                metrics.colourLine.adjusted(metrics.colourLine.width() / 2, 0, 0, 0);
            for (const QRect& line : {codeSide, metrics.positionLine, metrics.hintArea}) {
                double best = 1;
                for (int y = line.top(); y <= line.bottom(); ++y)
                    for (int x = line.left(); x <= line.right(); ++x)
                        best = std::max(best,
                                        platform::contrastRatio(QColor(target.pixel(x, y)), box));
                EXPECT_GE(best, 4.5) << theme.name << " ratio " << ratio;
            }
        }
    }
    QApplication::setPalette(before);
}

} // namespace
} // namespace tintora::picker
