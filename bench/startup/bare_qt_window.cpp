// The floor for any Qt Widgets application: a window with as many plain
// controls as the main window, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    window.resize(377, 285);
    int y = 0;
    auto place = [&](QWidget* w) {
        w->setGeometry((y / 8) * 90, (y % 8) * 34, 85, 30);
        ++y;
    };
    for (int i = 0; i < 15; ++i)
        place(new QPushButton(QStringLiteral("Button %1").arg(i), &window));
    for (int i = 0; i < 8; ++i)
        place(new QLineEdit(QStringLiteral("0"), &window));
    for (int i = 0; i < 3; ++i)
        place(new QLabel(QStringLiteral("Label"), &window));
    place(new QTextEdit(QStringLiteral("#000000"), &window));
    window.show();
    return QApplication::exec();
}
