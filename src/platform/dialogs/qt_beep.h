/*
 * Implements the beep interface with Qt and keeps no state.
 */
#pragma once

#include "platform/api/beep.h"

namespace tintora::platform {

class QtBeep : public Beep {
public:
    void beep() override;
};

} // namespace tintora::platform
