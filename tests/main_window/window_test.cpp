/*
 * Drives the colour window through its own controls, with scripted services in place of real
 * message boxes and dialogs, and reads the results back from the widgets. The tests on Window use
 * the fixture's form without calling Form_Load themselves, while the start and end tests build
 * their own, since they check what loading and destruction do. Controls are looked up by object
 * name, so renaming one breaks the tests. Where visibility, focus or the native window matters,
 * the form is shown first and the test waits until it is exposed.
 */
#include "form1_fixture.h"
#include "support/scripted_form1_services.h"

#include <QMenu>
#include <QWindow>

namespace tintora {
namespace {

// Counts the calls the window makes and starts out visible, so the load finds an open overlay.
// closeOverlay clears the flag and nothing sets it again, so a second close is counted with
// isOverlayVisible already false.
struct FakeOverlay : OverlayLink {
    bool isOverlayVisible() const override { return visible; }
    void closeOverlay() override {
        ++closes;
        visible = false;
    }
    void eyedropperClicked() override { ++clicks; }
    bool visible = true;
    int closes = 0;
    int clicks = 0;
};

using Window = Form1Test;

// Reads the flags kept by the widget. The on-top test compares those of the QWindow separately.
bool onTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

TEST(WindowStart, ThroughTheOverlayKeepsTheStoredSizeAndTheCheckMark) {
    platform::ScriptedMessageBox messages;
    platform::ScriptedInputBox input;
    platform::RecordingBeep beep;
    platform::QtTextCase textCase;
    platform::ScriptedColourDialog dialog;
    platform::RecordingDesktopColour desktop;
    // The services are declared before the form, so they are destroyed after it.
    form1 form({messages, input, beep, textCase, dialog, desktop});
    FakeOverlay overlay;
    // The link has to be set before Form_Load, whose result depends on it: with the link the size
    // stays 377 x 285, without it the window becomes 192 x 232.
    form.setOverlayLink(&overlay);
    auto& code = *form.findChild<platform::RichTextBox*>("RichTextBox1");
    auto& dec = *form.findChild<platform::TextBox*>("txtLongDec");
    // Until the load runs, the controls still hold their design texts. Checking them here shows
    // that the values below come from Form_Load.
    EXPECT_EQ(code.text(), "#000000\n");
    EXPECT_EQ(dec.text(), "long dec");
    EXPECT_EQ(form.lblLong().text(), "");

    form.Form_Load();
    EXPECT_EQ(overlay.closes, 1);
    EXPECT_EQ(code.text(), "#000000");
    EXPECT_EQ(form.lblLong().text(), "0");
    EXPECT_EQ(dec.text(), "0");
    EXPECT_EQ(form.findChild<platform::TextBox*>("txtLongHex")->text(), "0");
    for (const char* name : {"txtRed", "txtGreen", "txtBlue"})
        EXPECT_EQ(form.findChild<platform::TextBox*>(name)->text(), "0");
    EXPECT_EQ(form.picture1().backColour(), 0);
    // At 15 twips to the pixel, 8130 / 15 = 542, 735 / 15 = 49, 5655 / 15 = 377 and 4275 / 15 =
    // 285.
    EXPECT_EQ(form.geometry(), QRect(542, 49, 377, 285)); // 8130, 735; 5655 x 4275 twips
    // With an overlay the item starts checked while the window flag is off, so the check mark
    // alone does not tell whether the window is on top.
    EXPECT_TRUE(form.findChild<QAction*>("mnuMenuOnTop")->isChecked());
    EXPECT_FALSE(onTop(form));
    EXPECT_EQ(form.tag(), "0");
    EXPECT_EQ(form.findChild<QAbstractButton*>("cmdResize")->text(), "&>>");
    EXPECT_TRUE(messages.shown.empty());

    form.findChild<QAbstractButton*>("Btn_select")->click();
    EXPECT_EQ(overlay.clicks, 1);
    form.close();
    // The overlay has been hidden since the load, so this second call has to come without regard
    // to isOverlayVisible.
    EXPECT_EQ(overlay.closes, 2);
}

TEST_F(Window, WithoutTheOverlayTheLoadLeavesItCompactAndNotOnTop) {
    EXPECT_EQ(form.size(), QSize(192, 232)); // 2880 x 3480 twips
    EXPECT_EQ(form.pos(), QPoint(542, 49));
    EXPECT_FALSE(item("mnuMenuOnTop").isChecked());
    EXPECT_FALSE(onTop(form));
    EXPECT_EQ(form.windowTitle(), "Tintora");
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QIcon icon = form.windowIcon();
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    button("Btn_select").click(); // no overlay: nothing happens
}

TEST_F(Window, TheLayoutSwitchAlternatesOverThreeClicks) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const struct {
        const char* tag;
        QSize size;
        const char* caption;
    } expected[] = {{"1", {368, 232}, "<<"}, {"0", {192, 232}, ">>"}, {"1", {368, 232}, "<<"}};
    // The tag holds the layout, "0" for compact and "1" for expanded. Three clicks go out, back
    // and out again, which leaves the window expanded for the checks below.
    for (const auto& after : expected) {
        button("cmdResize").click();
        EXPECT_EQ(form.tag(), after.tag);
        EXPECT_EQ(form.size(), after.size);
        EXPECT_EQ(button("cmdResize").text(), after.caption);
    }
    // Every visible control lies inside the expanded client area, and the compact
    // set left of its edge; the hidden ones never show.
    const QRect expanded(0, 0, 368, 232);
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Menus can be children of the form but are windows of their own, so the visibility and
        // area rules do not apply to them.
        if (child->isWindow())
            continue;
        const QString name = child->objectName();
        const bool hidden =
            name == "Command1" || name == "Command2" || name == "cmdDesk" || name == "cmdSelect";
        EXPECT_EQ(child->isVisible(), !hidden) << name.toStdString();
        if (!hidden) {
            EXPECT_TRUE(expanded.contains(child->geometry())) << name.toStdString();
        }
    }
    // QRect::right() is left + width - 1, so in a client area 192 pixels wide the last column is
    // 191.
    for (const char* name : {"Picture1", "txtRed", "UpDown4", "Btn_select", "Lbl_long",
                             "RichTextBox1", "cmdCommonPopup", "cmdResize"})
        EXPECT_LE(control<QWidget>(name).geometry().right(), 191) << name;
    button("cmdResize").click();
    EXPECT_FALSE(control<QWidget>("cmdDesk").isVisible());
}

TEST_F(Window, ThePopupsOpenOnTheRightButtonsReleaseOverTheirPlaces) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    button("cmdResize").click(); // expanded: every control in view
    QMenu& mnuMenu = control<QMenu>("mnuMenu");
    QMenu& mnuCopy = control<QMenu>("mnuCopy");
    // One popup may lie over another, so closing goes on until none is active.
    const auto closePopups = [] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    };
    struct Place {
        const char* name; // empty: the free client area
        Qt::MouseButton button;
        // Null means that neither of the two menus may open.
        QMenu* opens;
    };
    const Place places[] = {
        {"", Qt::RightButton, &mnuMenu},
        {"Picture1", Qt::RightButton, &mnuMenu},
        {"RichTextBox1", Qt::RightButton, &mnuCopy},
        {"", Qt::LeftButton, nullptr},
        {"Picture1", Qt::LeftButton, nullptr},
        {"Picture1", Qt::MiddleButton, nullptr},
        {"Lbl_long", Qt::RightButton, nullptr},
        {"lblLong", Qt::RightButton, nullptr},
        {"lblTestBox", Qt::RightButton, nullptr},
        {"Btn_select", Qt::RightButton, nullptr},
        {"cmdResize", Qt::RightButton, nullptr},
        {"UpDown4", Qt::RightButton, nullptr},
        {"txtRed", Qt::RightButton, nullptr},
        {"txtLongDec", Qt::RightButton, nullptr},
    };
    for (const Place& place : places) {
        QWidget* target = &form;
        QPoint at(3, 3); // a free spot at the window's top-left
        if (*place.name) {
            QWidget& control = this->control<QWidget>(place.name);
            target = &control;
            // A scroll area gets its mouse events on the viewport, so events for the code box go
            // there and not to the outer widget.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(&control))
                target = area->viewport();
            at = target->rect().center();
        }
        QTest::mousePress(target, place.button, {}, at);
        EXPECT_FALSE(mnuMenu.isVisible() || mnuCopy.isVisible()) << "press over " << place.name;
        if (place.opens == &mnuCopy) { // the code box has no context menu of its own
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        // Clears a popup the control itself may have opened on the press, so the checks below see
        // what the release opened.
        closePopups();
        QTest::mouseRelease(target, place.button, {}, at);
        EXPECT_EQ(mnuMenu.isVisible(), place.opens == &mnuMenu) << place.name << place.button;
        EXPECT_EQ(mnuCopy.isVisible(), place.opens == &mnuCopy) << place.name << place.button;
        // For a null entry only the two menus are checked, so a control's own context menu would
        // pass. closePopups clears it before the next place.
        if (place.opens) {
            EXPECT_EQ(QApplication::activePopupWidget(), place.opens) << place.name;
        }
        closePopups();
    }
    QStringList entries;
    for (QAction* entry : mnuMenu.actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(entries, (QStringList{"&Always On Top", "&Set Desktop Color", "-", "Copy &Long Value",
                                    "Paste Long &Value"}));
    entries.clear();
    for (QAction* entry : mnuCopy.actions())
        entries << entry->text();
    EXPECT_EQ(entries, (QStringList{"&Copy", "&Paste"}));
}

TEST_F(Window, AlwaysOnTopTogglesTheStateWithoutRecreatingOrMovingTheWindow) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Changing window flags through QWidget hides a shown widget and can recreate its native
    // window. The id and the place are taken here to be compared after each toggle.
    const WId native = form.windowHandle()->winId();
    const QRect place = form.geometry();
    QAction& onTopItem = item("mnuMenuOnTop");
    for (const bool expected : {true, false, true}) {
        onTopItem.trigger();
        EXPECT_EQ(onTopItem.isChecked(), expected);
        EXPECT_EQ(onTop(form), expected);
        // The widget and its QWindow keep separate flags, and both have to follow the menu item.
        EXPECT_EQ(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.windowHandle()->winId(), native);
        EXPECT_EQ(form.geometry(), place);
    }
}

TEST_F(Window, TabMovesThroughTheCodeBoxLikeAnyControl) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    box("txtBlue").setFocus();
    QTest::keyClick(&box("txtBlue"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &codeBox());
    // A QTextEdit takes Tab as input unless tabChangesFocus is set. Focus has to move on and the
    // text stay free of a tab character.
    QTest::keyClick(&codeBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control<QWidget>("UpDown1"));
    EXPECT_EQ(codeBox().text(), "#000000");
}

} // namespace
} // namespace tintora

namespace tintora {
namespace {

// The window's event filter once asked the code box for its viewport while the
// controls were being destroyed, when the box was no longer a scroll area; the
// undefined-behaviour sanitizer reports that as a call on an object of the
// wrong type.
TEST(WindowEnd, DestroyingAShownWindowSendsNoEventToAHalfDestroyedControl) {
    ScriptedForm1Services scripted;
    auto window = std::make_unique<form1>(scripted.services());
    window->Form_Load();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Deletes the window while it is still shown, with no close() before, so events can still
    // arrive as its controls go. The services outlive it, being declared first.
    window.reset();
    EXPECT_TRUE(scripted.messages.shown.empty());
}

} // namespace
} // namespace tintora
