#pragma once

#include "picture.h"

#include <cstdint>
#include <functional>

#include <QRect>

namespace tintora::picker {

// A source of the frozen copy that answers later rather than within the
// eyedropper's click: the desktop portal of a Wayland session, which may first
// ask the user. At most one of the two answers follows a request: a picture to
// cover the desktop with (with the rectangle it covers, in logical pixels), or
// a single final colour picked without an overlay.
class DeferredCopy {
public:
    using Cover = std::function<void(Picture picture, QRect logicalArea)>;
    using Pick = std::function<void(std::int32_t longColour)>;

    virtual ~DeferredCopy() = default;
    virtual void request(Cover cover, Pick pick) = 0;
    virtual bool busy() const = 0;
    // Drops the request under way; neither answer follows.
    virtual void cancel() = 0;
};

} // namespace tintora::picker
