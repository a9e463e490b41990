#pragma once

#include "platform/api/screen_grabber.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tintora::platform {

// Why the compositor's own screenshot or colour picker gave nothing.
enum class CompositorFailure {
    NotOffered, // the compositor serves no such interface on the session bus
    Refused,    // it serves it, but not to this program
    NoAnswer,   // no answer within the bound (a locked screen answers none)
    Unreadable, // it answered, but with nothing that can be used
};

// One picture from the compositor, in the output's device pixels.
struct CompositorShot {
    std::string output; // the compositor's name of the output; empty for the whole workspace
    std::shared_ptr<const CapturedPixels> pixels;
    double scale = 1.0; // device pixels per logical unit, as the compositor says
};

struct CompositorShots {
    std::optional<CompositorFailure> failure; // nothing: one shot per output asked for
    std::vector<CompositorShot> shots;
    std::string detail; // the compositor's own words, for a log; empty on success
};

// A compositor's screenshot interface: exact pixels of each output, or of the
// whole workspace, without the pointer and without a file on disk. One
// request is under way at a time; a new one, or cancel(), drops the one
// before without reporting it. Every request ends, within a bound.
class CompositorScreenshot {
public:
    using Done = std::function<void(const CompositorShots&)>;

    virtual ~CompositorScreenshot() = default;
    // One shot per named output, in that order, each at its own scale.
    virtual void captureOutputs(const std::vector<std::string>& outputs, Done done) = 0;
    // One shot of the whole workspace, at the largest scale of its outputs.
    virtual void captureWorkspace(Done done) = 0;
    virtual void cancel() = 0;
    virtual bool busy() const = 0;
};

struct CompositorColour {
    std::optional<CompositorFailure> failure; // nothing: picked or cancelled
    bool cancelled = false;                   // the user ended the picker without a pick
    std::int32_t colour = -1;                 // the long colour value, when picked
    std::string detail;
};

// A compositor's own single colour pick: it shows its own pointer and reads
// the pixel that is clicked. No frozen copy, no loupe.
class CompositorColourPicker {
public:
    using Done = std::function<void(const CompositorColour&)>;

    virtual ~CompositorColourPicker() = default;
    virtual void pick(Done done) = 0;
    virtual void cancel() = 0;
    virtual bool busy() const = 0;
};

} // namespace tintora::platform
