#include "platform/dialogs/qt_font_dialog.h"
#include "support/font_dialog_driver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QListView>
#include <QTranslator>

namespace tintora::platform {

void PrintTo(const FontChoice& font, std::ostream* out) {
    *out << '"' << font.name << "\" " << font.pointSize << (font.bold ? " bold" : "")
         << (font.italic ? " italic" : "");
}

namespace {

using testing::fontSample;
using testing::typeFontSize;
using testing::whenFontDialogOpens;

// How many of the widget's pixels are drawn darker than its background.
int darkPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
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
        whenFontDialogOpens([&](QFontDialog& open) {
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

// Under Qt's own German (qt6-translations-l10n) the effects group, titled
// "Effekte" there, is hidden all the same.
TEST(QtFontDialog, HidesTheEffectsInQtsGermanToo) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    QString title;
    bool effectsShown = true;
    whenFontDialogOpens([&](QFontDialog& open) {
        for (QGroupBox* group : open.findChildren<QGroupBox*>())
            if (!group->findChildren<QCheckBox*>().isEmpty()) {
                title = group->title();
                effectsShown = group->isVisibleTo(&open);
            }
        open.accept();
    });
    QtFontDialog().choose({"DejaVu Sans", 11, false, false});
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(title.remove(QLatin1Char('&')).toStdString(), "Effekte");
    EXPECT_FALSE(effectsShown);
}

TEST(QtFontDialog, GivesWhatTheUserChoseAndNothingOnCancel) {
    QtFontDialog dialog;
    whenFontDialogOpens([](QFontDialog& open) {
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
    whenFontDialogOpens([](QFontDialog& open) {
        QFont bigger = open.currentFont();
        bigger.setPointSize(20);
        open.setCurrentFont(bigger);
        open.accept();
    });
    EXPECT_EQ(dialog.choose({"Times New Roman", 12, false, false}),
              (FontChoice{"Times New Roman", 20, false, false}));

    whenFontDialogOpens([](QFontDialog& open) {
        open.setCurrentFont(QFont("Liberation Mono", 20));
        open.reject();
    });
    EXPECT_EQ(dialog.choose({"Arial", 12, false, false}), std::nullopt);
}

// Sizes typed with a decimal point are read as they are written, and the
// sample shows its text at the size in the field, the opening one included.
TEST(QtFontDialog, TakesTypedFractionalSizesAndShowsTheSampleAtThem) {
    QtFontDialog dialog;
    const struct {
        double opening;
        const char* typed; // nothing: the field left as it opened
        double chosen;
    } cases[] = {{12, "10.5", 10.5},
                 {12, "11.5", 11.5},
                 {10.5, "14.25", 14.25},
                 {9.5, nullptr, 9.5},
                 {10.5, "16", 16}};
    for (const auto& c : cases) {
        QString shownSize;
        double samplePoints = 0;
        int samplePixels = 0;
        whenFontDialogOpens([&](QFontDialog& open) {
            if (c.typed != nullptr)
                typeFontSize(open, QString::fromLatin1(c.typed));
            shownSize = testing::fontSizeField(open)->text();
            samplePoints = fontSample(open)->font().pointSizeF();
            samplePixels = darkPixels(*fontSample(open));
            QTest::keyClick(testing::fontSizeField(open), Qt::Key_Return);
        });
        const auto chosen = dialog.choose({"DejaVu Sans", c.opening, false, false});
        ASSERT_TRUE(chosen) << c.chosen;
        EXPECT_EQ(chosen->pointSize, c.chosen);
        EXPECT_EQ(shownSize.toDouble(), c.chosen);
        EXPECT_EQ(samplePoints, c.chosen);
        EXPECT_GT(samplePixels, 50) << "the sample shows no text at " << c.chosen;
    }
}

// A family chosen from the list after the size, when Qt writes a whole
// number of its own into the field, keeps the typed size.
TEST(QtFontDialog, KeepsATypedSizeAcrossAChangeOfFamily) {
    QtFontDialog dialog;
    double samplePoints = 0;
    whenFontDialogOpens([&](QFontDialog& open) {
        typeFontSize(open, "10.5");
        // The family list is the dialog's first list.
        auto* families = open.findChildren<QListView*>().front();
        const QModelIndexList serif = families->model()->match(
            families->model()->index(0, 0), Qt::DisplayRole, "DejaVu Serif", 1, Qt::MatchExactly);
        ASSERT_EQ(serif.size(), 1);
        families->setCurrentIndex(serif.front());
        QApplication::processEvents();
        samplePoints = fontSample(open)->font().pointSizeF();
        open.accept();
    });
    const auto chosen = dialog.choose({"DejaVu Sans", 12, false, false});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "DejaVu Serif");
    EXPECT_EQ(chosen->pointSize, 10.5);
    EXPECT_EQ(samplePoints, 10.5);
}

} // namespace
} // namespace tintora::platform
