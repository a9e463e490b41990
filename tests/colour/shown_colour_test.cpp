#include "colour/shown_colour.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

// The two rules agree inside 0..16777215 and part outside it: the main window
// splits the value, the messenger and the toolkit keep its low three bytes.
TEST(ShownColour, MainWindowSplitsAndMessengerKeepsTheLowBytes) {
    struct Case {
        std::int32_t value;
        std::int32_t mainWindow;
        std::int32_t messenger;
    };
    for (const Case& c : {
             Case{0, 0, 0},
             Case{0x123456, 0x123456, 0x123456},
             Case{16777215, 16777215, 16777215},
             Case{-1, 0, 16777215},
             Case{16777216, 16711680, 0},
             Case{16777216 + 0x123456, 0xFF3456, 0x123456},
             Case{2147483647, 16777215, 16777215},
             Case{-2147483647 - 1, 0, 0},
             Case{-65536, 0, 0xFF0000},
         }) {
        EXPECT_EQ(ShownColour(c.value), c.mainWindow) << c.value;
        EXPECT_EQ(StoredColour(c.value), c.messenger) << c.value;
    }
}

} // namespace
} // namespace tintora
