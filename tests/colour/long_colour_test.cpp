#include "colour/long_colour.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(LongColour, KeepsRedInTheLowByte) {
    EXPECT_EQ(qColorFromLong(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(longFromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    // A translucent colour gives the same long value: alpha is no part of it.
    EXPECT_EQ(longFromQColor(QColor(0x56, 0x34, 0x12, 0x80)), 0x123456);
    EXPECT_EQ(qColorFromLong(255), QColor(Qt::red));
    EXPECT_EQ(qColorFromLong(-1), QColor(Qt::white));
    EXPECT_EQ(qColorFromLong(16777216), QColor(Qt::black));
}

} // namespace
} // namespace tintora
