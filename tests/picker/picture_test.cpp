/*
 * Checks how captured pixels travel from a scripted screen into a picture and are read back as
 * colour numbers. A picture, its copies and the images it hands out share one block of pixels,
 * which lives until the last of them goes, while separate grabs get separate blocks. The last test
 * covers the step before a read: turning a logical pointer position into a device pixel.
 */
#include "picker/grab_image.h"
#include "picker/hot_spot.h"
#include "picker/picture.h"
#include "support/scripted_screen.h"

#include <gtest/gtest.h>

namespace tintora::picker {
namespace {

using platform::MemoryPixels;

// A block that tells when it is freed.
struct WatchedPixels {
    // The weak pointer watches without owning, so it expires exactly when the last real holder
    // lets go. It is initialised from the block and must stay declared after it.
    std::shared_ptr<MemoryPixels> block = std::make_shared<MemoryPixels>(4, 3, 0x102030);
    std::weak_ptr<MemoryPixels> watch = block;
};

TEST(Picture, ReadsLongValuesWithRedInTheLowByteAndMinusOneOutside) {
    auto block = std::make_shared<MemoryPixels>(3, 2);
    block->set(0, 0, 0x123456); // red 0x12, green 0x34, blue 0x56
    block->set(2, 1, 0xFFFFFF);
    block->set(1, 1, 0xFF000000u | 0x0000FF); // a stray top byte is not part of the colour
    const Picture picture(block);
    struct Case {
        int x, y;
        std::int32_t expected;
    };
    // At 3 x 2 pixels, x = 3 and y = 2 are the first places outside. Pixel (1, 1) is pure blue,
    // 255 * 65536 = 16711680; (1, 0) was never set and reads as black, 0, which differs from the
    // -1 for outside.
    for (const Case c :
         {Case{0, 0, 0x12 + 0x34 * 256 + 0x56 * 65536}, Case{2, 1, 16777215}, Case{1, 1, 16711680},
          Case{1, 0, 0}, Case{-1, 0, -1}, Case{0, -1, -1}, Case{3, 0, -1}, Case{0, 2, -1}})
        EXPECT_EQ(picture.pixelLong(c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(Picture().pixelLong(0, 0), -1);
    EXPECT_TRUE(Picture().image().isNull());
}

TEST(Picture, ShowsTheCapturedBytesInPlace) {
    auto block = std::make_shared<MemoryPixels>(2, 2, 0x00FF00);
    block->set(1, 0, 0x0000FF);
    const Picture picture(block);
    // Equal addresses prove that the image is a view of the block and not a copy of it.
    EXPECT_EQ(picture.image().constBits(), block->bits());
    EXPECT_EQ(picture.image().pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_EQ(picture.image().pixelColor(0, 1), QColor(0, 255, 0));
}

TEST(Picture, OwnsItsPixelsUntilTheLastHolderGoes) {
    WatchedPixels pixels;
    // The move leaves the fixture without a share of its own; a copied pointer would keep the
    // block alive and the last check could not pass.
    auto picture = std::make_unique<Picture>(std::move(pixels.block));
    auto copy = std::make_unique<Picture>(*picture);
    QImage shown = picture->image();
    picture.reset();
    EXPECT_FALSE(pixels.watch.expired());
    EXPECT_EQ(copy->pixelLong(3, 2), 0x10 + 0x20 * 256 + 0x30 * 65536);
    copy.reset();
    EXPECT_FALSE(pixels.watch.expired()); // the image still shows them
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));
    shown = QImage();
    EXPECT_TRUE(pixels.watch.expired());
}

TEST(GrabImage, DesktopIsTheWholeScreenAndWindowRectanglesStartAtTheirCorner) {
    platform::ScriptedScreen screen(1024, 768);
    screen.screen->set(10, 20, 0xABCDEF);
    screen.screen->set(1023, 767, 0x010203);
    const Picture desktop = GrabDesktopImage(screen);
    EXPECT_EQ(desktop.width(), 1024);
    EXPECT_EQ(desktop.height(), 768);
    EXPECT_EQ(desktop.pixelLong(1023, 767), 0x01 + 0x02 * 256 + 0x03 * 65536);

    // The pixel set at (10, 20) on the screen becomes (0, 0) of the part.
    const Picture part = GrabWindowImage(screen, screen.desktopWindow(), 0, 10, 20, 5, 5);
    EXPECT_EQ(part.width(), 5);
    EXPECT_EQ(part.pixelLong(0, 0), 0xAB + 0xCD * 256 + 0xEF * 65536);

    EXPECT_TRUE(GrabWindowImage(screen, 999, 1, 0, 0, 5, 5).isEmpty()); // unknown window
    screen.failing = true;
    EXPECT_TRUE(GrabDesktopImage(screen).isEmpty());
}

TEST(GrabImage, TwoCapturesAreIndependent) {
    platform::ScriptedScreen screen(8, 8, 0x111111);
    auto first = std::make_unique<Picture>(GrabDesktopImage(screen));
    // The screen changes after the first grab, so a picture that merely pointed at the screen's
    // memory would now read 0x222222. With three equal channels the number is the same in either
    // byte order.
    screen.screen->set(0, 0, 0x222222);
    const Picture second = GrabDesktopImage(screen);
    EXPECT_EQ(first->pixelLong(0, 0), 0x111111);
    first.reset();
    EXPECT_EQ(second.pixelLong(0, 0), 0x222222);
    EXPECT_EQ(second.pixelLong(7, 7), 0x111111);
}

TEST(HotSpot, PicksTheDevicePixelUnderThePointer) {
    struct Case {
        const char* what;
        QPointF logical;
        double ratio;
        std::optional<QPoint> pointer;
        QPoint expected;
    };
    // A pointer counts only if it rounds back to the event's logical position: 438 / 1.25 = 350.4
    // gives 350 and is taken, while 720 / 2 = 360 is not 351, so both coordinates fall back to
    // logical times ratio, rounded down (350 * 1.25 = 437.5 gives 437).
    const Case cases[] = {
        {"unscaled", {351, 251}, 1.0, std::nullopt, {351, 251}},
        {"scaled, pointer unknown: top-left device pixel",
         {351, 251},
         2.0,
         std::nullopt,
         {702, 502}},
        // The toolkit rounds device 701 / 2 = 350.5 to 351: the pointer tells the odd pixel.
        {"scaled, odd device pixel", {351, 251}, 2.0, QPoint(701, 501), {701, 501}},
        {"scaled, even device pixel", {351, 251}, 2.0, QPoint(702, 502), {702, 502}},
        {"scaled, pointer moved on since the event", {351, 251}, 2.0, QPoint(720, 501), {702, 502}},
        {"fractional ratio", {350, 250}, 1.25, QPoint(438, 313), {438, 313}},
        {"fractional ratio, pointer unknown", {350, 250}, 1.25, std::nullopt, {437, 312}},
        {"left of the box", {-1, 5}, 2.0, std::nullopt, {-2, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevicePixelUnderHotSpot(c.logical, c.ratio, c.pointer), c.expected) << c.what;
}

} // namespace
} // namespace tintora::picker
