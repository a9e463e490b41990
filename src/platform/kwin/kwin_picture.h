#pragma once

#include "platform/api/screen_grabber.h"

#include <memory>

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace tintora::platform {

// The pixels of one of KWin's screenshot answers: the reply's description
// (type "raw", width, height, stride and a QImage format) of the bytes that
// came through the pipe, as 0x00RRGGBB pixels. Null, with why set, where the
// description is not one this reads or the bytes are too few for it.
std::shared_ptr<const CapturedPixels> pixelsFromKWinPicture(const QVariantMap& description,
                                                            const QByteArray& bytes, QString& why);

} // namespace tintora::platform
