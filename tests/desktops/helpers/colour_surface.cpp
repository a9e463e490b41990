// A window of known colours for the real-desktop tests: its left half is
// LEFT and its right half RIGHT, each painted on every device pixel. On
// Wayland its app id is "tintora-patches", so the compositor's rules can place
// it. It prints "ready" once it has painted and runs until killed.
//   colour_surface WIDTH HEIGHT LEFT RIGHT      (colours as RRGGBB)
#include <cstdio>

#include <QApplication>
#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Patches : public QWidget {
public:
    Patches(QColor left, QColor right) : left_(left), right_(right) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = width() / 2;
        painter.fillRect(0, 0, half, height(), left_);
        painter.fillRect(half, 0, width() - half, height(), right_);
        if (!told_) {
            told_ = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }

private:
    QColor left_, right_;
    bool told_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication::setDesktopFileName(QStringLiteral("tintora-patches"));
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: colour_surface WIDTH HEIGHT LEFT RIGHT\n");
        return 2;
    }
    Patches patches(QColor(QLatin1Char('#') + arguments[3]),
                    QColor(QLatin1Char('#') + arguments[4]));
    patches.setWindowTitle(QStringLiteral("tintora-patches"));
    patches.resize(arguments[1].toInt(), arguments[2].toInt());
    patches.show();
    return QApplication::exec();
}
