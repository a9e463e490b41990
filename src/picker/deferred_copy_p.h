#pragma once

#include "picker/screen_parts.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tintora::picker {

// A source of the frozen copy that answers later rather than within the
// eyedropper's click: the desktop portal of a Wayland session, which may first
// ask the user. At most one of the two answers follows a request: the copy to
// cover the desktop with, one part per screen, a single final colour picked
// without an overlay, or word that the user ended the desktop's own picker
// without a pick.
class DeferredCopy {
public:
    using Cover = std::function<void(std::vector<ScreenCopy> parts)>;
    using Pick = std::function<void(std::int32_t longColour)>;
    using Cancelled = std::function<void()>;

    virtual ~DeferredCopy() = default;
    virtual void request(Cover cover, Pick pick, Cancelled cancelled) = 0;
    virtual bool busy() const = 0;
    // Drops the request under way; neither answer follows.
    virtual void cancel() = 0;
};

} // namespace tintora::picker
