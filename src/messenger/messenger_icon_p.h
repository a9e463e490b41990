#pragma once

#include <QIcon>

namespace tintora {

// The settings window's own icon: a speech bubble holding coloured text lines.
QIcon messengerIcon();

} // namespace tintora
