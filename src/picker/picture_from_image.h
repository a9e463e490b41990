#pragma once

#include "picker/picture.h"

#include <QImage>

namespace tintora::picker {

// A picture that holds an image's pixels (converted to 0x00RRGGBB in 32 bits,
// Qt's RGB32, unless they are already), owned with the picture. Empty for a
// null image.
Picture PictureFromImage(QImage image);

} // namespace tintora::picker
