/*
 * Wraps a QImage as a shared block of pixels that other code can read.
 */
#include "capture_from_image.h"

namespace tintora::platform {

namespace {

class ImagePixels final : public CapturedPixels {
public:
    explicit ImagePixels(QImage image) : image_(std::move(image)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    int bytesPerLine() const override { return static_cast<int>(image_.bytesPerLine()); }
    // The pointer is valid only while this block lives, since image_ owns the bytes.
    const unsigned char* bits() const override { return image_.constBits(); }

private:
    QImage image_;
};

} // namespace

std::shared_ptr<const CapturedPixels> captureFromImage(QImage image) {
    if (image.isNull())
        return nullptr;
    // Converting before wrapping makes size, stride and bits describe the same 32-bit image.
    return std::make_shared<ImagePixels>(image.convertToFormat(QImage::Format_RGB32));
}

} // namespace tintora::platform
