/*
 * Corrects the facts read from the environment with what the running Qt application reports.
 * runningSessionFacts gathers both, and withQtPlatform decides from plain values without asking
 * Qt.
 */
#include "platform/session/running_session.h"
#include "platform/session/letter_case_p.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace tintora::platform {

SessionFacts withQtPlatform(SessionFacts facts, std::string_view platformName,
                            const std::vector<std::string>& screenNames) {
    facts.qtPlatformName = platformName;
    facts.qtPlatform = qtPlatformOfName(platformName);
    const bool xwaylandScreens =
        std::any_of(screenNames.begin(), screenNames.end(), [](const std::string& name) {
            return startsWithIgnoringCase(name, "xwayland");
        });
    facts.onXwayland = facts.qtPlatform == QtPlatform::X11 && (facts.wayland || xwaylandScreens);
    // Either case proves a Wayland session even where the environment named none, so both flags
    // are overwritten: xcb with a screen XWAYLAND0 and no Wayland variable ends with wayland true
    // and x11 false.
    if (facts.onXwayland || facts.qtPlatform == QtPlatform::Wayland) {
        facts.wayland = true;
        facts.x11 = false;
    }
    return facts;
}

SessionFacts runningSessionFacts() {
    std::vector<std::string> screenNames;
    for (const QScreen* screen : QGuiApplication::screens())
        screenNames.push_back(screen->name().toStdString());
    return withQtPlatform(sessionFactsFromEnvironment(),
                          QGuiApplication::platformName().toStdString(), screenNames);
}

} // namespace tintora::platform
