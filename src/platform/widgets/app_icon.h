#pragma once

#include <QIcon>

namespace tintora::platform {

// The application's own icon, for every window of the app.
QIcon applicationIcon();

} // namespace tintora::platform
