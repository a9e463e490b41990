#pragma once

#include <memory>
#include <string>

using Display = struct _XDisplay;

namespace tintora::platform {

// A connection of our own to the X server, apart from the toolkit's, so that
// the errors of our requests are ours to catch. Shared by the screen grabber,
// the pointer locator and every captured block that still needs the server.
class X11Display {
public:
    // "" connects to $DISPLAY. Null when the server cannot be reached.
    static std::shared_ptr<X11Display> open(const std::string& name = {});
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    Display* display() const { return display_; }

    // Runs a batch of requests with X errors caught instead of reported by the
    // process-wide handler; waits for the server, and tells whether none failed.
    template <typename Requests> bool trapErrors(Requests&& requests) {
        beginTrap();
        requests();
        return endTrap();
    }

private:
    explicit X11Display(Display* display) : display_(display) {}
    void beginTrap();
    bool endTrap();

    Display* display_;
};

} // namespace tintora::platform
