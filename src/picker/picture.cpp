/*
 * Holds captured pixels for two uses: image_ lets Qt paint them in place, and pixelLong reads
 * single pixels from the same bytes.
 */
#include "picker/picture.h"

#include "colour/long_value.h"

#include <cstring>

namespace tintora::picker {

namespace {
using Holder = std::shared_ptr<const platform::CapturedPixels>;
// Qt calls this once the last QImage sharing the buffer is gone; deleting the heap-held shared_ptr
// drops the images' share in the pixels.
void releaseHolder(void* holder) {
    delete static_cast<Holder*>(holder);
}
} // namespace

Picture::Picture(std::shared_ptr<const platform::CapturedPixels> pixels)
    : pixels_(std::move(pixels)) {
    if (!pixels_ || pixels_->width() <= 0 || pixels_->height() <= 0) {
        // A block without area counts as empty, so isEmpty needs to test only the pointer.
        pixels_.reset();
        return;
    }
    // The block's layout, 0x00RRGGBB in 32 bits, is Qt's RGB32: the image
    // reads the captured bytes without a copy.
    image_ = QImage(pixels_->bits(), pixels_->width(), pixels_->height(), pixels_->bytesPerLine(),
                    QImage::Format_RGB32, releaseHolder, new Holder(pixels_));
}

std::int32_t Picture::pixelLong(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= pixels_->width() || y >= pixels_->height())
        return -1;
    std::uint32_t pixel = 0;
    std::memcpy(
        &pixel,
        pixels_->bits() + std::ptrdiff_t(y) * pixels_->bytesPerLine() + std::ptrdiff_t(x) * 4, 4);
    // For 0x00102030 the shifts 16, 8 and 0 give 0x10, 0x20 and 0x30.
    const auto channel = [pixel](int shift) {
        return static_cast<std::int16_t>((pixel >> shift) & 0xff);
    };
    return ComposeLong(channel(16), channel(8), channel(0));
}

} // namespace tintora::picker
