#pragma once

#include "screen_grabber.h"

#include <memory>

#include <QImage>

namespace tintora::platform {

// An image as a block of captured pixels, 0x00RRGGBB in 32 bits (Qt's RGB32),
// owned by the block. Null for a null image.
std::shared_ptr<const CapturedPixels> captureFromImage(QImage image);

} // namespace tintora::platform
