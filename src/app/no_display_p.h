#pragma once

#include <iosfwd>

namespace tintora::app {

inline constexpr int kExitNoDisplay = 3;

// Without an X or a Wayland display named, Qt would pick xcb or wayland, fail
// to connect to either and abort with advice to reinstall. True when a
// display is named, or a platform on the command line (-platform, -display)
// or in the environment, which is left to Qt.
bool displayNamed(int argc, const char* const* argv);

// Tells the user, in one line, that no display is named.
void tellNoDisplayNamed(std::ostream& err);

} // namespace tintora::app
