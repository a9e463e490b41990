#pragma once

namespace tintora::platform {

// The system's default sound.
class Beep {
public:
    virtual ~Beep() = default;
    virtual void beep() = 0;
};

} // namespace tintora::platform
