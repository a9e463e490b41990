#include "platform/dialogs/qt_font_dialog.h"

#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QTimer>

namespace tintora::platform {

void PrintTo(const FontChoice& font, std::ostream* out) {
    *out << '"' << font.name << "\" " << font.pointSize << (font.bold ? " bold" : "")
         << (font.italic ? " italic" : "");
}

namespace {

// Runs `act` on the font dialog once it is open.
void whenDialogOpens(std::function<void(QFontDialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

TEST(QtFontDialog, AnUntouchedOkGivesBackTheInitialFont) {
    QtFontDialog dialog;
    // An installed family whose upright style is not called "Regular", a
    // missing family with a fractional size, and a bold italic one.
    const FontChoice fonts[] = {{"DejaVu Sans", 11, false, false},
                                {"DejaVu Serif", 12, false, false},
                                {"Times New Roman", 10.5, true, false},
                                {"MS Gothic", 12, false, false},
                                {"Liberation Sans", 9, true, true}};
    for (const FontChoice& font : fonts) {
        QFont opened;
        bool effectsShown = true;
        whenDialogOpens([&](QFontDialog& open) {
            opened = open.currentFont();
            for (QGroupBox* group : open.findChildren<QGroupBox*>())
                if (group->title() == "Effects")
                    effectsShown = group->isVisibleTo(&open);
            open.accept();
        });
        EXPECT_EQ(dialog.choose(font), font) << font.name;
        EXPECT_FALSE(effectsShown);
        // It opened on the installed face that shows the font, in its style.
        EXPECT_NE(opened.family(), "Sans Serif") << font.name;
        EXPECT_EQ(opened.italic(), font.italic) << font.name;
        EXPECT_EQ(opened.bold(), font.bold) << font.name;
    }
}

TEST(QtFontDialog, GivesWhatTheUserChoseAndNothingOnCancel) {
    QtFontDialog dialog;
    whenDialogOpens([](QFontDialog& open) {
        QFont chosen("DejaVu Serif");
        chosen.setStyleName("Bold Italic");
        chosen.setPointSize(16);
        chosen.setUnderline(true);
        open.setCurrentFont(chosen);
        open.accept();
    });
    EXPECT_EQ(dialog.choose({"Times New Roman", 12, false, false}),
              (FontChoice{"DejaVu Serif", 16, true, true}));
    // A family left as the dialog showed it keeps the name, even one not installed.
    whenDialogOpens([](QFontDialog& open) {
        QFont bigger = open.currentFont();
        bigger.setPointSize(20);
        open.setCurrentFont(bigger);
        open.accept();
    });
    EXPECT_EQ(dialog.choose({"Times New Roman", 12, false, false}),
              (FontChoice{"Times New Roman", 20, false, false}));

    whenDialogOpens([](QFontDialog& open) {
        open.setCurrentFont(QFont("Liberation Mono", 20));
        open.reject();
    });
    EXPECT_EQ(dialog.choose({"Arial", 12, false, false}), std::nullopt);
}

} // namespace
} // namespace tintora::platform
