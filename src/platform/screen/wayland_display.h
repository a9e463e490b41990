#pragma once

namespace tintora::platform {

// Whether the Wayland display that the environment names (WAYLAND_DISPLAY,
// below XDG_RUNTIME_DIR unless it is a path) accepts a connection. A display
// handed over as an open socket (WAYLAND_SOCKET) counts as answering: trying
// it would use it up.
bool waylandDisplayAnswers();

} // namespace tintora::platform
