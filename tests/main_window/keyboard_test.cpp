#include "form1_fixture.h"

#include <QMenu>

namespace tintora {
namespace {

using Keyboard = Form1Test;

// The Tab stops from the swatch on, one round through the window.
std::vector<std::string> tabStops(form1& form) {
    form.findChild<QWidget*>("Picture1")->setFocus(Qt::TabFocusReason);
    std::vector<std::string> stops;
    for (int i = 0; i < 40; ++i) {
        const QWidget* focused = QApplication::focusWidget();
        const std::string name = focused ? focused->objectName().toStdString() : "";
        if (!stops.empty() && name == stops.front())
            break;
        stops.push_back(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return stops;
}

TEST_F(Keyboard, TabGoesThroughTheControlsTheLayoutShows) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(form.tag(), "0"); // loaded without the overlay: compact
    EXPECT_EQ(tabStops(form),
              (std::vector<std::string>{"Picture1", "Btn_select", "txtRed", "txtGreen", "txtBlue",
                                        "RichTextBox1", "UpDown1", "UpDown2", "UpDown3", "UpDown4",
                                        "UpDown5", "UpDown6", "cmdResize", "cmdCommonPopup"}));

    button("cmdResize").click();
    EXPECT_EQ(tabStops(form),
              (std::vector<std::string>{"Picture1",   "cmdCopy",  "Btn_select",   "txtRed",
                                        "txtGreen",   "txtBlue",  "RichTextBox1", "UpDown1",
                                        "UpDown2",    "UpDown3",  "UpDown4",      "UpDown5",
                                        "UpDown6",    "cmdPaste", "txtLongDec",   "cmdResize",
                                        "txtLongHex", "Command3", "Command4",     "cmdCommonPopup",
                                        "Command5",   "Command6", "txtBg",        "txtFg"}));

    // Back to compact from a control that the compact layout cuts off.
    box("txtLongHex").setFocus();
    button("cmdResize").click(); // "<<" has no access key; a click leaves the focus
    EXPECT_EQ(form.tag(), "0");
    EXPECT_EQ(QApplication::focusWidget(), &button("cmdResize"));
}

TEST_F(Keyboard, MenuKeyAndShiftF10OpenThePopupsOfSwatchAndCodeBox) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Place {
        const char* control;
        const char* opens; // nullptr: no popup of the program
    };
    const Place places[] = {
        {"Picture1", "mnuMenu"}, {"RichTextBox1", "mnuCopy"}, {"txtRed", nullptr},
        {"UpDown1", nullptr},    {"Btn_select", nullptr},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                              {Qt::Key_F10, Qt::ShiftModifier}};
    for (const Place& place : places) {
        for (const auto& [key, modifiers] : keys) {
            QWidget& target = control<QWidget>(place.control);
            target.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&target, key, modifiers);
            QWidget* popup = QApplication::activePopupWidget();
            EXPECT_EQ(popup ? popup->objectName().toStdString() : "",
                      place.opens ? place.opens : "")
                << place.control << " key " << key;
            if (popup && place.opens) {
                // At the control: on the swatch, or at the caret of the code box.
                const QRect at(target.mapToGlobal(QPoint(0, 0)), target.size());
                EXPECT_TRUE(at.contains(popup->geometry().topLeft())) << place.control;
            }
            while (QWidget* open = QApplication::activePopupWidget())
                open->close();
        }
    }
}

TEST_F(Keyboard, AltWithALetterThatIsNoAccessKeyTypesNothing) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    setColour(0x996633);
    const Views before = views();
    for (const char* name : {"RichTextBox1", "txtRed", "txtLongDec"}) {
        QWidget& target = control<QWidget>(name);
        target.setFocus();
        // To the window, which passes keys that are no access key to the focus.
        QTest::keyClick(&form, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(&form, Qt::Key_Q, Qt::AltModifier);
    }
    EXPECT_EQ(views(), before);
    EXPECT_TRUE(messages.shown.empty());

    // An access key still works from inside a box: Alt+C copies the code.
    button("cmdResize").click(); // expanded, where "&Copy HTML" shows
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard() == "#336699"; }, 2000)) << clipboard();
}

} // namespace
} // namespace tintora
