#pragma once

#include <string>

namespace tintora::platform {

// Why a copy of the screen could not be had, as far as the program can tell
// from what the desktop answered. Each route to the screen (the desktop
// portal, KWin's own screenshot interface) reports its failures in these
// terms, so that the user is told the cause and not the route.
enum class CaptureCause {
    // The user or the desktop's settings said no to the screenshot.
    PermissionRefused,
    // No desktop portal is installed or running: nothing answered at all.
    NoPortal,
    // The portal accepted the request but could not take or save its picture.
    PictureNotTaken,
    // The portal could not save its picture because the Pictures folder it
    // saves into does not exist (KDE's portal answers "cancelled" then).
    PicturesFolderMissing,
    // A picture came back, but it cannot be read.
    PictureUnreadable,
    // KWin refused this program its screenshot interface: it serves only a
    // program installed with a desktop entry that asks for it.
    KWinRefusedCaller,
    // The desktop gave no answer within the time allowed (KWin while the
    // screen is locked, for instance).
    NoAnswerInTime,
};

struct CaptureFailure {
    CaptureCause cause = CaptureCause::PictureNotTaken;
    // For PicturesFolderMissing: the folder's path, as the portal would use it.
    std::string folder;

    friend bool operator==(const CaptureFailure&, const CaptureFailure&) = default;
};

} // namespace tintora::platform
