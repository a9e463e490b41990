#include "app/messenger_window.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--messenger")))
        return tintora::app::runMessengerWindow();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintora"));
    window.show();
    return QApplication::exec();
}
