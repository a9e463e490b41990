/*
 * Drives the window that edits the colours and font stored for each screen name. A test usually
 * writes settings with putSettings, builds the form with open(), selects a name so that its values
 * load into the preview Text1, changes the preview through buttons or scripted dialogs, then saves
 * and reads the key back with storedDword. The preview holds the unsaved state, so edits reach the
 * stored values only through cmdSave or Command1. Keys are written before open(), because the
 * tests expect the list to be filled when the form opens.
 */
#include "messenger_fixture.h"
#include "platform/dialogs/qt_font_dialog.h"
#include "platform/widgets/command_button.h"
#include "support/font_dialog_driver.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace tintora::testing {
namespace {

using FrmAimLayout = MessengerTest;

TEST_F(FrmAimLayout, ControlsStandAtTheirPlacesWithCaptionsAndToolTips) {
    FrmAim& form = open();
    EXPECT_EQ(form.windowTitle(), "Chromaset");
    // The controls below use the same scale of 15 twips to the pixel: 5760 / 15 = 384 and 2985 /
    // 15 = 199.
    EXPECT_EQ(form.size(), QSize(384, 199)); // 5760 x 2985 twips
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_FALSE(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

    struct Control {
        QWidget* widget;
        QString caption;
        QRect twips;
        QString toolTip;
    };
    // Each kind of widget keeps its caption under another name, so the kind is found by cast. A
    // button's text keeps its "&", which is why the table has "&Cancel Changes". The list matches
    // no branch and gives an empty string.
    auto captionOf = [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            return frame->title();
        if (auto* preview = qobject_cast<QPlainTextEdit*>(w))
            return preview->toPlainText();
        return QString();
    };
    const Control controls[] = {
        {form.lblWho, "Your screen name:", {120, 120, 1815, 255}, ""},
        {form.List1, "", {120, 360, 1575, 1815}, ""},
        {form.Label1, "Preview:", {1920, 120, 1575, 255}, ""},
        {form.Text1, "This is what your text will look like", {1920, 360, 1575, 1815}, ""},
        {form.Label2, "Make Changes:", {3600, 120, 2055, 255}, ""},
        {form.cmdSwap, "%", {5160, 120, 495, 255}, "Swaps The Foreground And Background Colors"},
        {form.cmdFg, "Change Foreground", {3600, 480, 2055, 375}, "select a new foreground color"},
        {form.mdBg, "Change Background", {3600, 960, 2055, 375}, "select a new background color"},
        {form.cmdUndo,
         "&Cancel Changes",
         {3600, 1560, 975, 615},
         "Restores the colors displayed to what is saved in the Windows Registry"},
        {form.cmdSave,
         "&Save Changes",
         {4680, 1560, 975, 615},
         "Saves your color/font scheme to the windows registy (Aim will update when restarted)"},
        {form.Frame1, "Added Bonus: Font Features:", {120, 2280, 5535, 615}, ""},
        {form.cmdFont,
         "Change Font/Size/Weight",
         {240, 2520, 2535, 255},
         "Opens a dialog box to select a new font name and size"},
        {form.Command1,
         "Save Font Changes",
         {3000, 2520, 2535, 255},
         "Saves the font name/size to the windows registry (change may not update in aim until "
         "aim is restarted)"},
    };
    for (const Control& c : controls) {
        const QRect& t = c.twips;
        // All values in the table divide by 15 without a remainder, so the integer division loses
        // nothing. For cmdUndo, {3600, 1560, 975, 615} becomes {240, 104, 65, 41}.
        EXPECT_EQ(c.widget->geometry(),
                  QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15))
            << c.caption.toStdString();
        EXPECT_EQ(captionOf(c.widget), c.caption);
        EXPECT_EQ(c.widget->toolTip(), c.toolTip) << c.caption.toStdString();
        // The font buttons are siblings of the frame and not its children. Their places are
        // therefore relative to the form, and their order among the form's children decides which
        // is drawn in front.
        EXPECT_EQ(c.widget->parentWidget(), &form) << c.caption.toStdString();
    }
    // The font buttons show in front of the frame they lie on.
    EXPECT_GT(form.children().indexOf(form.cmdFont), form.children().indexOf(form.Frame1));
}

TEST_F(FrmAimLayout, FontsOfLabelsButtonsAndPreview) {
    FrmAim& form = open();
    for (QWidget* w : {static_cast<QWidget*>(form.lblWho), static_cast<QWidget*>(form.Label1),
                       static_cast<QWidget*>(form.Label2), static_cast<QWidget*>(form.cmdSave)}) {
        // QFontInfo describes the font really used, while QFont holds only what was asked for. The
        // size is compared on the request, as the match could differ from 8.25.
        EXPECT_TRUE(QFontInfo(w->font()).bold());
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 8.25);
    }
    for (QWidget* w : {static_cast<QWidget*>(form.cmdUndo), static_cast<QWidget*>(form.cmdFg),
                       static_cast<QWidget*>(form.List1)}) {
        EXPECT_FALSE(QFontInfo(w->font()).bold());
    }
    // The preview's design look; a missing Times New Roman shows as a serif.
    EXPECT_EQ(form.Text1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(form.Text1->palette().color(QPalette::Text), QColor(Qt::black));
    // fontName() has to give the design name even where that font is not installed. The family
    // check below goes through QFontInfo and accepts a serif substitute.
    EXPECT_EQ(form.Text1->fontName(), "Times New Roman");
    const QFontInfo shown(form.Text1->font());
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 12);
    EXPECT_FALSE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_TRUE(shown.family() == "Times New Roman" || shown.family().contains("Serif"))
        << shown.family().toStdString();
}

TEST_F(FrmAimLayout, LongCaptionsWrapBetweenWords) {
    FrmAim& form = open();
    // The two buttons are 975 / 15 = 65 pixels wide, too narrow for their captions on one line.
    // The buttons in the loop below have to keep theirs on a single line.
    EXPECT_EQ(form.cmdUndo->captionLineCount(), 2);
    EXPECT_EQ(form.cmdSave->captionLineCount(), 2);
    for (platform::CommandButton* b :
         {form.cmdSwap, form.cmdFg, form.mdBg, form.cmdFont, form.Command1})
        EXPECT_EQ(b->captionLineCount(), 1) << b->text().toStdString();
}

using FrmAimCommands = MessengerTest;

TEST_F(FrmAimCommands, ListShowsTheNamesInReverseWithNoneSelected) {
    // The names mix upper and lower case on purpose. In plain byte order "Bob Smith" would sort
    // before "alice" and stand last in the reversed list, but it is expected in the middle, so
    // case does not count.
    for (const char* name : {"alice", "Bob Smith", "carol"})
        createKey(imKeyPath(name));
    FrmAim& form = open();
    ASSERT_EQ(form.List1->count(), 3);
    EXPECT_EQ(form.List1->item(0)->text(), "carol");
    EXPECT_EQ(form.List1->item(1)->text(), "Bob Smith");
    EXPECT_EQ(form.List1->item(2)->text(), "alice");
    EXPECT_TRUE(form.List1->selectedItems().isEmpty());
    EXPECT_EQ(form.List1->selectedText(), "");
}

TEST_F(FrmAimCommands, NoUsersKeyLeavesTheListEmpty) {
    FrmAim& form = open();
    EXPECT_EQ(form.List1->count(), 0);
    // 16777215 is 0xFFFFFF, the white of the preview's design look: with no name to load, the
    // preview keeps it.
    EXPECT_EQ(form.Text1->backColour(), 16777215);
}

TEST_F(FrmAimCommands, MouseAndKeyboardLoadTheSelectedNameAndAClickReloadsIt) {
    // The arguments after the name are window colour, font colour, font name, size and style. As
    // the checks in these tests show, style 1 loads as italic without bold, and 2 as bold.
    putSettings("alice", 0x0000FF, 0xFF0000, "Arial", 10, 1);
    putSettings("Zo\xC3\xAB \xE6\x9D\x8E x", 0x00FF00, 0x00FFFF, "MS Gothic", 20, 2);
    FrmAim& form = open();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The reversed order puts this name in row 0 and alice in row 1, which the clicks and the Up
    // key below rely on.
    ASSERT_EQ(form.List1->item(0)->text(), QString::fromUtf8("Zo\xC3\xAB \xE6\x9D\x8E x"));
    // visualItemRect gives viewport coordinates, so the clicks are sent to the viewport and not to
    // the list itself.
    auto centreOf = [&](int row) {
        return form.List1->visualItemRect(form.List1->item(row)).center();
    };

    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(form.List1->selectedText(), "alice");
    EXPECT_EQ(form.Text1->backColour(), 0x0000FF);

    // An edit in the preview is dropped by clicking the selected name again.
    form.Text1->setBackColour(0x123456);
    // The selection does not change on this click, so a reload tied only to selection changes
    // would leave 0x123456 in place.
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(form.Text1->backColour(), 0x0000FF);

    // A click below the names keeps the selection and loads nothing.
    form.Text1->setBackColour(0x123456);
    // The list is 1815 / 15 = 121 pixels high, so y = 110 is still inside it but below the two
    // rows.
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, {}, QPoint(20, 110));
    EXPECT_EQ(form.List1->selectedText(), "alice");
    EXPECT_EQ(form.Text1->backColour(), 0x123456);

    form.List1->setFocus();
    // Moves from row 1 to row 0 with no mouse event, so loading has to work from the keyboard too.
    QTest::keyClick(form.List1, Qt::Key_Up);
    EXPECT_EQ(form.List1->selectedText(), "Zo\xC3\xAB \xE6\x9D\x8E x");
    EXPECT_EQ(form.Text1->backColour(), 0x00FF00);
    EXPECT_EQ(form.Text1->fontName(), "MS Gothic");
    EXPECT_EQ(form.Text1->fontSize(), 20);
    EXPECT_TRUE(form.Text1->fontBold());

    // Saving under the non-ASCII name writes into its own key.
    form.Text1->setForeColour(0x0A0B0C);
    // Only the font colour was edited. The two checks show that it went to the selected name's key
    // and that alice still has 0xFF0000.
    form.cmdSave_Click();
    EXPECT_EQ(storedDword("Zo\xC3\xAB \xE6\x9D\x8E x", kFontColorValue), 0x0A0B0C);
    EXPECT_EQ(storedDword("alice", kFontColorValue), 0xFF0000);
}

TEST_F(FrmAimCommands, ColourDialogsOpenOnThePreviewColoursAndCancelChangesNothing) {
    putSettings("alice", 0x0000FF, 0xFF0000, "Arial", 10, 1);
    FrmAim& form = open();
    select("alice");

    // One answer is used for each dialog opened, and nullopt stands for Cancel. The order matches
    // the four clicks below: accept and cancel for the foreground, then the same for the
    // background.
    colourDialog.answers = {0x112233, std::nullopt, 0x445566, std::nullopt};
    form.cmdFg->click();
    form.cmdFg->click();
    form.mdBg->click();
    form.mdBg->click();
    // Each dialog opens on the colour the preview has at that moment. The second one opens on
    // 0x112233, just accepted, and the third on the background 0x0000FF, which the foreground
    // changes left alone.
    EXPECT_EQ(colourDialog.openedOn,
              (std::vector<std::int32_t>{0xFF0000, 0x112233, 0x0000FF, 0x445566}));
    EXPECT_EQ(form.Text1->foreColour(), 0x112233);
    EXPECT_EQ(form.Text1->backColour(), 0x445566);
}

TEST_F(FrmAimCommands, FontDialogOpensOnThePreviewFontAndCancelChangesNothing) {
    putSettings("alice", 0x0000FF, 0xFF0000, "Arial", 10, 1);
    FrmAim& form = open();
    select("alice");

    // Cancel comes first, so the checks after the first click still see the stored Arial in
    // italic. The last two fields of FontChoice are bold and italic, in that order.
    fontDialog.answers = {std::nullopt, platform::FontChoice{"DejaVu Serif", 14.5, true, false}};
    form.cmdFont->click();
    EXPECT_EQ(form.Text1->fontName(), "Arial");
    EXPECT_TRUE(form.Text1->fontItalic());
    form.cmdFont->click();
    ASSERT_EQ(fontDialog.openedOn.size(), 2u);
    EXPECT_EQ(fontDialog.openedOn[0], (platform::FontChoice{"Arial", 10, false, true}));
    EXPECT_EQ(form.Text1->fontName(), "DejaVu Serif");
    EXPECT_EQ(form.Text1->fontSize(), 14.5);
    EXPECT_TRUE(form.Text1->fontBold());
    EXPECT_FALSE(form.Text1->fontItalic());
    // The name is also checked through QFontInfo, so this line needs DejaVu Serif to be installed.
    EXPECT_EQ(QFontInfo(form.Text1->font()).family(), "DejaVu Serif");
}

// Sizes typed into the real font dialog, with a decimal point, are saved
// rounded to the nearest whole number, a half to the even neighbour.
TEST_F(FrmAimCommands, TypedFractionalSizesSaveRoundedToEven) {
    putSettings("alice", 0x0000FF, 0xFF0000, "DejaVu Sans", 12, 0);
    platform::QtFontDialog realDialog;
    FrmAim& form = open(&realDialog);
    select("alice");
    // The two halves tell the rounding rules apart: 10.5 goes down to 10 and 11.5 up to 12, where
    // rounding halves up would give 11 and 12.
    for (const auto& [typed, stored] : {std::pair{"10.5", 10}, {"11.5", 12}, {"14.25", 14}}) {
        // The handler is set before the click, because the click returns only when the dialog is
        // done. The init-capture copies typed, since C++17 does not let a lambda capture a
        // structured binding directly.
        whenFontDialogOpens([typed = typed](QFontDialog& dialog) {
            typeFontSize(dialog, QString::fromLatin1(typed));
            QTest::keyClick(fontSizeField(dialog), Qt::Key_Return);
        });
        form.cmdFont->click();
        // The preview keeps the fraction, 10.5 for instance. Rounding shows only in the value that
        // Command1 stores.
        EXPECT_EQ(form.Text1->fontSize(), QString::fromLatin1(typed).toDouble());
        form.Command1->click();
        EXPECT_EQ(storedDword("alice", kFontSizeValue), stored) << typed;
    }
}

// Names that differ only in a lone surrogate, or in that and U+FFFD, show
// alike but each loads and saves its own key.
TEST_F(FrmAimCommands, NamesShownAlikeLoadAndSaveTheirOwnKeys) {
    const std::string names[] = {platform::registry_names::nameToUtf8(u"\xd800"),
                                 platform::registry_names::nameToUtf8(u"\xd801"), "\xEF\xBF\xBD"};
    // The window colours 0x100000, 0x100001 and 0x100002 mark which key was loaded, as the shown
    // names cannot tell them apart. The font colour starts as 0 in all three.
    for (std::size_t i = 0; i < std::size(names); ++i)
        putSettings(names[i], 0x100000 + static_cast<std::uint32_t>(i), 0, "Arial", 10, 0);
    FrmAim& form = open();
    ASSERT_EQ(form.List1->count(), 3);
    // The list shows the names in the reverse of Wine's order, by code unit.
    for (int row = 0; row < 3; ++row) {
        form.List1->setCurrentRow(row);
        // By code unit the order is D800, D801, FFFD, and the list reverses it. Row 0 is therefore
        // names[2], row 1 names[1] and row 2 names[0].
        const std::size_t name = 2 - static_cast<std::size_t>(row);
        EXPECT_EQ(form.Text1->backColour(), 0x100000 + static_cast<int>(name)) << row;
        // Swapping moves the marker into the font colour. Finding it there after the save, in
        // place of the 0 written at the start, proves that the save reached the same key as the
        // load.
        form.cmdSwap->click();
        form.cmdSave->click();
        EXPECT_EQ(storedDword(names[name], kFontColorValue), 0x100000 + static_cast<int>(name));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmAimCommands, NamesWithLeadingSpacesAreKeptAndBlankNamesSkipped) {
    createKey(imKeyPath("   "));
    putSettings("  spaced", 0x123456, 0, "Arial", 10, 0);
    putSettings("zed", 0x654321, 0, "Arial", 10, 0);
    FrmAim& form = open();
    // Three keys exist but two are listed, since the name made only of spaces is left out.
    ASSERT_EQ(form.List1->count(), 2);
    EXPECT_EQ(form.List1->item(0)->text(), "zed");
    EXPECT_EQ(form.List1->item(1)->text(), "  spaced");
    form.List1->setCurrentRow(1);
    EXPECT_EQ(form.List1->selectedText(), "  spaced");
    EXPECT_EQ(form.Text1->backColour(), 0x123456);
    // The swap turns the font colour from 0 into 0x123456, so the check below fails if the save
    // goes to a key with the leading spaces trimmed.
    form.cmdSwap->click();
    form.cmdSave->click();
    EXPECT_EQ(storedDword("  spaced", kFontColorValue), 0x123456);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmAimCommands, SwapTwiceRestoresAndCancelChangesReloadsEverything) {
    putSettings("alice", 0x0000FF, 0xFF0000, "Arial", 10, 1);
    FrmAim& form = open();
    select("alice");

    form.cmdSwap->click();
    EXPECT_EQ(form.Text1->foreColour(), 0x0000FF);
    EXPECT_EQ(form.Text1->backColour(), 0xFF0000);
    form.cmdSwap->click();
    EXPECT_EQ(form.Text1->foreColour(), 0xFF0000);
    EXPECT_EQ(form.Text1->backColour(), 0x0000FF);

    // After two swaps the preview matches the stored values again. This third swap and the four
    // font changes move both colours, name, size, italic and bold away from them, so each check
    // after the cancel can fail on its own.
    form.cmdSwap->click();
    form.Text1->setFontName("DejaVu Serif");
    form.Text1->setFontSize(30);
    form.Text1->setFontItalic(false);
    form.Text1->setFontBold(true);
    form.show();
    form.activateWindow();
    // Access keys work only in the active window, so being exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // An access key presses its button and releases it a moment later.
    QSignalSpy undone(form.cmdUndo, &QPushButton::clicked);
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier); // &Cancel Changes
    // wait() returns true only for a signal that comes while it is waiting. That works because the
    // button emits clicked on its delayed release and not during keyClick.
    ASSERT_TRUE(undone.wait(2000));
    EXPECT_EQ(form.Text1->foreColour(), 0xFF0000);
    EXPECT_EQ(form.Text1->backColour(), 0x0000FF);
    EXPECT_EQ(form.Text1->fontName(), "Arial");
    EXPECT_EQ(form.Text1->fontSize(), 10);
    EXPECT_FALSE(form.Text1->fontBold());
    EXPECT_TRUE(form.Text1->fontItalic());

    // Changed after the cancel, so the value read back below can come only from this edit and the
    // save by Alt+S.
    form.Text1->setBackColour(0x00FF00);
    QSignalSpy saved(form.cmdSave, &QPushButton::clicked);
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier); // &Save Changes
    ASSERT_TRUE(saved.wait(2000));
    EXPECT_EQ(storedDword("alice", kWindowColorValue), 0x00FF00);
}

} // namespace
} // namespace tintora::testing
