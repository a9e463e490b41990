#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tintora::testing {

// Reads back what is on an X display, on a connection of its own.
class X11Probe {
public:
    explicit X11Probe(const std::string& displayName = {});
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    bool connected() const;
    int width() const;
    int height() const;

    // "#rrggbb" of a pixel of the root window or of a pixmap; nullopt if it is gone.
    std::optional<std::string> rootPixel(int x, int y);
    std::optional<std::string> pixmapPixel(std::uint32_t pixmap, int x, int y);
    // How the screen shows a colour "#rrggbb" (a 16-bit screen drops low bits).
    std::optional<std::string> shownAs(const std::string& code);
    // The pixmap a root property names.
    std::optional<std::uint32_t> rootPixmapProperty(const std::string& property);
    // The size of a live pixmap; nullopt once it is freed.
    std::optional<std::pair<int, int>> pixmapSize(std::uint32_t pixmap);
    // A pixmap made by this probe's connection, kept until the probe closes,
    // published in a root property as another desktop program would.
    std::uint32_t publishOwnPixmap(const std::string& property);

private:
    std::optional<std::string> pixelOf(std::uint32_t drawable, int x, int y);
    struct Impl;
    Impl* impl_;
};

} // namespace tintora::testing
