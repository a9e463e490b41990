#pragma once

#include "platform/api/screen_grabber.h"

#include <cstdint>
#include <memory>

#include <QImage>

namespace tintora::picker {

// A captured image that the toolkit can show and read pixels from. It owns
// its pixels together with every copy of it and every image made from it:
// they are freed with the last holder, never before.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const platform::CapturedPixels> pixels);

    bool isEmpty() const { return !pixels_; }
    int width() const { return pixels_ ? pixels_->width() : 0; }
    int height() const { return pixels_ ? pixels_->height() : 0; }

    // The long colour value (red + 256 * green + 65536 * blue) of pixel
    // (x, y), or -1 for a point outside the picture.
    std::int32_t pixelLong(int x, int y) const;

    // The pixels as an image to paint, read in place; the image keeps them
    // alive on its own. Null for an empty picture.
    const QImage& image() const { return image_; }

private:
    std::shared_ptr<const platform::CapturedPixels> pixels_;
    QImage image_;
};

} // namespace tintora::picker
