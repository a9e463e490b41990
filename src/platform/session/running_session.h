#pragma once

#include "platform/session/session_facts.h"

#include <string_view>
#include <vector>

namespace tintora::platform {

// The facts completed with what Qt tells once it runs: the platform plugin,
// as Qt names it, and the names of its screens. Qt's X11 platform names the
// screens of Xwayland "XWAYLAND…"; there, and on X11 in a Wayland session,
// the program runs on Xwayland, and the session counts as a Wayland one.
SessionFacts withQtPlatform(SessionFacts facts, std::string_view platformName,
                            const std::vector<std::string>& screenNames);

// This process's facts, from its environment and its Qt application, which
// has to exist.
SessionFacts runningSessionFacts();

} // namespace tintora::platform
