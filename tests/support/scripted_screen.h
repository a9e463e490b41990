#pragma once

#include "platform/api/pointer_locator.h"
#include "platform/api/screen_grabber.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tintora::platform {

// Pixels held in memory, 0x00RRGGBB, as a capture delivers them.
class MemoryPixels final : public CapturedPixels {
public:
    MemoryPixels(int width, int height, std::uint32_t fill = 0)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    int bytesPerLine() const override { return width_ * 4; }
    const unsigned char* bits() const override {
        return reinterpret_cast<const unsigned char*>(pixels_.data());
    }
    void set(int x, int y, std::uint32_t rgb) {
        pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = rgb;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// A screen whose pixels a test paints; every capture copies them into a new
// block, and the grabber remembers the last block it handed out.
class ScriptedScreen final : public ScreenGrabber {
public:
    ScriptedScreen(int width, int height, std::uint32_t fill = 0)
        : screen(std::make_shared<MemoryPixels>(width, height, fill)) {}

    WindowId desktopWindow() const override { return 1; }
    std::optional<ScreenRect> screenSize() override {
        if (failing)
            return std::nullopt;
        return ScreenRect{0, 0, screen->width(), screen->height()};
    }
    std::optional<ScreenRect> windowArea(WindowId window, bool /*clientArea*/) override {
        if (window != desktopWindow())
            return std::nullopt;
        return screenSize();
    }
    std::shared_ptr<const CapturedPixels> grab(const ScreenRect& rect) override {
        ++grabs;
        if (failing)
            return nullptr;
        auto copy = std::make_shared<MemoryPixels>(rect.width, rect.height);
        const auto* source = reinterpret_cast<const std::uint32_t*>(screen->bits());
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const int sx = rect.left + x, sy = rect.top + y;
                if (sx >= 0 && sy >= 0 && sx < screen->width() && sy < screen->height())
                    copy->set(
                        x, y,
                        source[std::size_t(sy) * std::size_t(screen->width()) + std::size_t(sx)]);
            }
        lastBlock = copy;
        return copy;
    }

    std::shared_ptr<MemoryPixels> screen;
    bool failing = false;
    int grabs = 0;
    std::weak_ptr<const CapturedPixels> lastBlock;
};

// A pointer that a test places in device pixels. It moves when asked if
// `warps` is set (as on X11), and records each move asked of it.
class ScriptedPointer final : public PointerLocator {
public:
    std::optional<DevicePoint> devicePosition(std::uint64_t /*eventTime*/) override {
        return position;
    }
    bool moveBy(int dx, int dy) override {
        if (!warps)
            return false;
        moves.push_back(DevicePoint{dx, dy});
        if (position)
            position = DevicePoint{position->x + dx, position->y + dy};
        return true;
    }
    std::optional<DevicePoint> position;
    bool warps = true;
    std::vector<DevicePoint> moves;
};

} // namespace tintora::platform
