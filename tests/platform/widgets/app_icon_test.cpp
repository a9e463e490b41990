#include "platform/widgets/app_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace tintora::platform {
namespace {

TEST(ApplicationIcon, HasEveryDrawnSizeFromTheBuiltInPictures) {
    const QIcon icon = applicationIcon();
    for (int size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // A missing resource gives a null or fully transparent picture; the
        // drawing has an opaque tile with the white centre of the discs.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

} // namespace
} // namespace tintora::platform
