// Tintora's main window started as the program starts it, with the
// eyedropper's loupe off: the responsiveness benchmarks run it beside the
// program itself to tell what the loupe costs.

#include "app/main_window_run.h"
#include "platform/widgets/app_icon.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    QApplication::setWindowIcon(tintora::platform::applicationIcon());
    return tintora::app::runMainWindow({.loupe = false});
}
