#pragma once

namespace tintora::app {

// Shows the messenger settings window alone, on the registry of the user's
// Wine prefix, and runs until it is closed. Needs the QApplication.
int runMessengerWindow();

} // namespace tintora::app
