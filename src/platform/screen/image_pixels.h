#pragma once

#include "platform/api/screen_grabber.h"

#include <utility>

#include <QImage>

namespace tintora::platform {

// Captured pixels held in a QImage of four bytes a pixel, for the captures
// that come as Qt images (Qt's own grab, KWin's screenshots).
class ImagePixels final : public CapturedPixels {
public:
    explicit ImagePixels(QImage image) : image_(std::move(image)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    int bytesPerLine() const override { return int(image_.bytesPerLine()); }
    const unsigned char* bits() const override { return image_.constBits(); }

private:
    QImage image_;
};

} // namespace tintora::platform
