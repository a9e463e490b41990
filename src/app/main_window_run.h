#pragma once

namespace tintora::app {

// How the main window's run is wired.
struct MainWindowSettings {
    bool loupe = true; // the eyedropper shows its loupe beside the hot spot
};

// Shows the main window and runs until it is closed. Needs the QApplication.
int runMainWindow(const MainWindowSettings& settings = {});

} // namespace tintora::app
