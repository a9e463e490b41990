/*
 * Checks how a copy of the whole X root is cut into one picture per monitor. The root is painted
 * so that a pixel's colour tells where it came from, and reading a part at a few points then shows
 * whether it was cut at the right device corner. The cases mix scale factors and screens that
 * reach past the copy or lie outside it.
 */
#include "picker/picture_from_image.h"
#include "picker/screen_parts.h"

#include <gtest/gtest.h>

namespace tintora::picker {
namespace {

// A root of 2560 x 1024 whose pixel (x, y) encodes its own place.
Picture root() {
    QImage image(2560, 1024, QImage::Format_RGB32);
    // A channel holds at most 255, so x is split into a remainder and a quotient by 251. Column
    // 1285 gives red 30 and blue 5. Rows have only the remainder, so rows 251 apart look alike.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 251, x / 251));
    return PictureFromImage(image);
}

// Must mirror the encoding in root(), with red in the low byte.
std::int32_t longOfRootPixel(int x, int y) {
    return x % 251 + 256 * (y % 251) + 65536 * (x / 251);
}

TEST(ScreenParts, EachMonitorGetsItsOwnDevicePixels) {
    struct Case {
        const char* what;
        std::vector<ScreenGeometry> screens;
        std::vector<QSize> sizes; // of each part's picture
    };
    const Case cases[] = {
        {"unscaled",
         {{QRect(0, 0, 1280, 1024), 1}, {QRect(1280, 0, 1280, 1024), 1}},
         {{1280, 1024}, {1280, 1024}}},
        // Qt keeps the second screen's corner at its device place (1280, 0).
        {"both at 2",
         {{QRect(0, 0, 640, 512), 2}, {QRect(1280, 0, 640, 512), 2}},
         {{1280, 1024}, {1280, 1024}}},
        // 683 logical rows at 1.5 are 1024.5 device rows: cut at the copy's edge.
        {"second at 1.5",
         {{QRect(0, 0, 1280, 1024), 1}, {QRect(1280, 0, 853, 683), 1.5}},
         {{1280, 1024}, {1280, 1024}}},
        {"one off the copy",
         {{QRect(0, 0, 1280, 1024), 1}, {QRect(2560, 0, 1280, 1024), 1}},
         {{1280, 1024}}},
    };
    const Picture whole = root();
    for (const Case& c : cases) {
        const std::vector<ScreenCopy> parts = SplitRootCopy(whole, c.screens);
        ASSERT_EQ(parts.size(), c.sizes.size()) << c.what;
        for (size_t i = 0; i < parts.size(); ++i) {
            const Picture& part = parts[i].picture;
            EXPECT_EQ(QSize(part.width(), part.height()), c.sizes[i]) << c.what << " part " << i;
            // The index pairs parts with screens only because the screen that yields no part
            // stands last in its case. A dropped screen earlier in the list would shift the pairs.
            EXPECT_EQ(parts[i].logicalArea, c.screens[i].logical) << c.what;
            const QPoint corner = DeviceRect(c.screens[i]).topLeft();
            for (const QPoint at :
                 {QPoint(0, 0), QPoint(1, 1), QPoint(part.width() - 1, part.height() - 1)})
                EXPECT_EQ(part.pixelLong(at.x(), at.y()),
                          longOfRootPixel(corner.x() + at.x(), corner.y() + at.y()))
                    << c.what << " part " << i << " at " << at.x() << "," << at.y();
        }
    }
}

TEST(ScreenParts, APartOutlivesTheWholeCopy) {
    std::vector<ScreenCopy> parts;
    {
        // The inner scope destroys the whole copy before a part is read, so a part that merely
        // pointed into it would fail here.
        const Picture whole = root();
        parts =
            SplitRootCopy(whole, {{QRect(0, 0, 1280, 1024), 1}, {QRect(1280, 0, 1280, 1024), 1}});
    }
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].picture.pixelLong(5, 7), longOfRootPixel(1285, 7));
    EXPECT_TRUE(SplitRootCopy(Picture(), {{QRect(0, 0, 10, 10), 1}}).empty());
}

} // namespace
} // namespace tintora::picker
