/*
 * Counts the beeps asked for instead of sounding them.
 */
#pragma once

#include "platform/api/beep.h"

namespace tintora::platform {

class RecordingBeep : public Beep {
public:
    void beep() override { ++count; }
    int count = 0;
};

} // namespace tintora::platform
