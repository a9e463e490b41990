#pragma once

namespace tintora::platform {

// Whether the Wayland compositor of WAYLAND_DISPLAY offers a data-control
// protocol (wlroots' zwlr_data_control_manager_v1 or the standard
// ext_data_control_manager_v1), through which a program without a window,
// such as wl-copy, can set the clipboard and serve it. wlroots compositors
// and KWin offer one; GNOME's mutter does not. False without a compositor.
bool compositorOffersDataControl();

} // namespace tintora::platform
