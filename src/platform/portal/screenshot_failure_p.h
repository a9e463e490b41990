#pragma once

#include "platform/portal/portal_request_p.h"

#include "platform/api/capture_failure.h"

#include <optional>
#include <string>

#include <QDBusConnection>

namespace tintora::platform {

// The cause of a screenshot request that the portal did not grant, as far as
// its answer tells: response 1 is a cancel (on KDE the portal's answer
// when it cannot save into a missing Pictures folder), response 2 a refused
// permission or a backend that failed, which the permission store tells
// apart; an error of the bus itself means no portal.
CaptureFailure screenshotFailure(const PortalResponse& response, const QDBusConnection& bus);

// The Pictures folder that KDE's portal saves its screenshots into
// (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures), when the session
// is KDE's and that folder does not exist.
std::optional<std::string> missingKdePicturesFolder();

// Whether the permission store holds a "no" for this program's screenshots.
bool screenshotPermissionRefused(const QDBusConnection& bus);

} // namespace tintora::platform
