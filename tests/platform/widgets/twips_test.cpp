#include "platform/widgets/twips.h"

#include <gtest/gtest.h>

namespace tintora::platform {
namespace {

// Every window and control rounds twips to the nearest logical pixel.
TEST(Twips, RoundToTheNearestPixel) {
    struct Case {
        int twips;
        int pixels;
    };
    for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{22, 1}, Case{23, 2},
                          Case{5655, 377}, Case{4275, 285}, Case{2985, 199}})
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(twipRect(120, 1920, 240, 285), QRect(8, 128, 16, 19));
}

} // namespace
} // namespace tintora::platform
