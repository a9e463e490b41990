#pragma once

#include "platform/api/capture_failure.h"
#include "platform/portal/frozen_screen.h"

#include <cstdint>
#include <functional>

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

namespace tintora::platform {

class PortalRequest;

// How the portal answered a request for the screen or for a colour.
enum class PortalAnswer {
    Granted, // a usable picture or colour came back
    Refused, // the portal is there but said no (no permission, cancelled)
    Failed,  // the portal said yes but what it sent cannot be used
    Absent,  // no portal answered at all
};

struct PortalScreenshotResult {
    PortalAnswer answer = PortalAnswer::Absent;
    FrozenScreen screen;    // set when granted
    CaptureFailure failure; // why not, for the user; set when not granted
    QString detail;         // what the portal said, for a developer; empty when granted
};

struct PortalColourResult {
    PortalAnswer answer = PortalAnswer::Absent;
    QColor colour; // valid when granted
    QString detail;
};

// The freedesktop screenshot portal (org.freedesktop.portal.Screenshot): a
// non-interactive screenshot of the whole desktop, loaded into an image, and
// the portal's own single colour pick. One request is under way at a time; a
// new one, or cancel(), closes the one before without reporting it. The
// portal's picture file is removed once it has been read (see
// removePortalPicture), so that no screenshot is left behind.
class PortalScreenshot : public QObject {
    Q_OBJECT
public:
    using ScreenshotDone = std::function<void(const PortalScreenshotResult&)>;
    using ColourDone = std::function<void(const PortalColourResult&)>;

    explicit PortalScreenshot(QDBusConnection bus = QDBusConnection::sessionBus(),
                              QObject* parent = nullptr);
    ~PortalScreenshot() override;

    // desktop: the rectangle of the desktop that the picture shows, in the
    // windowing system's desktop coordinates; it gives the picture's
    // desktop-to-image mapping.
    void takeScreenshot(const QString& parentWindow, const QRect& desktop, ScreenshotDone done);
    void pickColour(const QString& parentWindow, ColourDone done);

    void cancel();
    bool busy() const { return !pending_.isNull(); }

private:
    QDBusConnection bus_;
    QPointer<PortalRequest> pending_;
};

// The parent_window value that names a window to the portal: "x11:<XID in
// hex>" on X11, empty where no such handle can be given. A widget gives its
// windowHandle(), whose id stays current when window flags change (the
// widget's own winId() can go stale then).
QString portalParentWindow(const class QWindow* window);

} // namespace tintora::platform
