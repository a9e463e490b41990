#pragma once

#include "platform/api/desktop_colour.h"

#include <string>

namespace tintora::platform {

// Paints the X11 root window with a screen-sized pixmap of the colour and
// publishes it in _XROOTPMAP_ID and ESETROOT_PMAP_ID, so that plain window
// managers, compositors and pseudo-transparent terminals all show it.
//
// Each call opens an X connection of its own: the pixmap must outlive the app,
// so that connection is closed with its resources retained, and the next
// setter (this one or another program) frees them by killing that client.
// Qt's own connection is never used for this, since retaining it would keep
// every window the app ever made.
class X11RootBackground : public DesktopColour {
public:
    // An empty display name means $DISPLAY.
    explicit X11RootBackground(std::string displayName = {});

    // Silent on failure: no display, no colour cell, a refused request.
    void setBackgroundColour(std::int32_t longColour) override;

private:
    std::string displayName_;
};

} // namespace tintora::platform
