#pragma once

namespace tintora::app {

// Shows the main window and runs until it is closed. Needs the QApplication.
int runMainWindow();

} // namespace tintora::app
