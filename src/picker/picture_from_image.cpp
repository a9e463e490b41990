/*
 * Makes a Picture from a QImage by wrapping the image in an adapter that serves its bytes as
 * captured pixels.
 */
#include "picker/picture_from_image.h"

#include <memory>

namespace tintora::picker {

namespace {

class ImagePixels final : public platform::CapturedPixels {
public:
    explicit ImagePixels(QImage image) : image_(std::move(image)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    int bytesPerLine() const override { return static_cast<int>(image_.bytesPerLine()); }
    // constBits does not detach, so a shared image is not deep-copied here.
    const unsigned char* bits() const override { return image_.constBits(); }

private:
    QImage image_;
};

} // namespace

Picture PictureFromImage(QImage image) {
    if (image.isNull())
        return {};
    // Picture reads four bytes a pixel as RGB32, so other formats are converted first.
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return Picture(std::make_shared<ImagePixels>(std::move(image)));
}

} // namespace tintora::picker
