#include "picker/overlay_picture_box.h"
#include "support/scripted_screen.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QPixmap>

namespace tintora::picker {
namespace {

std::uint32_t patternAt(int x, int y) {
    return std::uint32_t(x * 6) << 16 | std::uint32_t(y * 11) << 8 | 0x40;
}
std::int32_t longAt(int x, int y) {
    const std::uint32_t rgb = patternAt(x, y);
    return std::int32_t((rgb >> 16 & 0xff) | (rgb >> 8 & 0xff) << 8 | (rgb & 0xff) << 16);
}

// Runs at the scale factor of the environment: 1 here, 2 in the scaled run.
TEST(OverlayScale, ShowsAndReadsEachDevicePixel) {
    constexpr int width = 41, height = 23; // odd: the last column is half a logical pixel at 2
    auto block = std::make_shared<platform::MemoryPixels>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            block->set(x, y, patternAt(x, y));

    OverlayPictureBox box;
    box.setPicture(Picture(block));
    const double ratio = box.devicePixelRatioF();
    EXPECT_EQ(box.width(), int(std::ceil(width / ratio)));

    // Painted pixel for pixel: no neighbour, no blend.
    const QImage shown = box.grab().toImage();
    ASSERT_GE(shown.width(), width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, patternAt(x, y)) << x << "," << y;

    // Read at the toolkit's rounded position, with the pointer's device place.
    platform::ScriptedPointer pointer;
    box.setPointerLocator(&pointer);
    const QPoint origin = box.mapToGlobal(QPoint(0, 0));
    for (const QPoint device : {QPoint(0, 0), QPoint(7, 3), QPoint(8, 4), QPoint(39, 21)}) {
        pointer.position = platform::DevicePoint{int(origin.x() * ratio) + device.x(),
                                                 int(origin.y() * ratio) + device.y()};
        const QPointF rounded(std::round(device.x() / ratio), std::round(device.y() / ratio));
        EXPECT_EQ(box.Point(rounded), longAt(device.x(), device.y()))
            << device.x() << "," << device.y();
    }
    EXPECT_EQ(box.Point({-1, -1}), -1);
}

} // namespace
} // namespace tintora::picker
