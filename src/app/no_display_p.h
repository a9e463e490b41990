#pragma once

#include <iosfwd>
#include <optional>

namespace tintora::app {

inline constexpr int kExitNoDisplay = 3;

// Without an X or a Wayland display named, Qt would pick xcb or wayland, fail
// to connect to either and abort with advice to reinstall. Tells the user
// what is missing instead and gives the exit status. A platform or display
// named on the command line (-platform, -display) or in the environment is
// left to Qt.
std::optional<int> refuseWithoutDisplay(int argc, const char* const* argv, std::ostream& err);

} // namespace tintora::app
