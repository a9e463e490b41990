#include "main_window/form1_controls_p.h"
#include "main_window/form_fonts_p.h"

#include "colour/long_colour.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/twips.h"

#include <initializer_list>

#include <QCoreApplication>

namespace tintora {

namespace {

void place(QWidget& control, const char* name, int left, int top, int width, int height) {
    control.setObjectName(QString::fromLatin1(name));
    control.setGeometry(platform::twipRect(left, top, width, height));
}

QAction* addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kDarkGreen = 32768;
constexpr std::int32_t kBlue = 16711680;
constexpr std::int32_t kWhite = 16777215;

} // namespace

Form1Controls::Form1Controls(QWidget* form)
    : Picture1(form), Lbl_long(form),
      //: Main window button, compact layout; about 12 characters on one line.
      cmdCopy(QCoreApplication::translate("Form1", "&Copy HTML"), form),
      //: Main window button under the swatch; about 12 characters on one line.
      Btn_select(QCoreApplication::translate("Form1", "&Eyedropper"), form), lblLong(form),
      txtRed(form), txtGreen(form), txtBlue(form), Command1(QStringLiteral("Command1"), form),
      RichTextBox1(form), Command2(QStringLiteral("Command2"), form), UpDown1(txtRed, 1, form),
      UpDown2(txtGreen, 1, form), UpDown3(txtBlue, 1, form), UpDown4(txtRed, 10, form),
      UpDown5(txtGreen, 10, form), UpDown6(txtBlue, 10, form),
      // Never shown: the two hidden buttons keep their design captions.
      cmdDesk(QStringLiteral("Set &Desktop Color"), form),
      cmdSelect(QStringLiteral("Use This Color"), form),
      //: Main window button, compact layout; about 12 characters on one line.
      cmdPaste(QCoreApplication::translate("Form1", "&Paste HTML"), form), txtLongDec(form),
      cmdResize(QStringLiteral("&>>"), form), txtLongHex(form),
      //: Main window button, expanded layout; two lines of about 12 characters.
      Command3(QCoreApplication::translate("Form1", "Copy Long Value"), form),
      //: Main window button, expanded layout; two lines of about 12 characters.
      Command4(QCoreApplication::translate("Form1", "Paste Long Value"), form),
      //: Main window button that opens the color dialog; about 7 characters.
      cmdCommonPopup(QCoreApplication::translate("Form1", "Pa&lette"), form), lblTestBox(form),
      //: Main window button: the current color becomes the sample text's background.
      //: About 10 characters on one line.
      Command5(QCoreApplication::translate("Form1", "Set Bgrd"), form),
      //: Main window button: the current color becomes the sample text's color.
      //: About 10 characters on one line.
      Command6(QCoreApplication::translate("Form1", "Set Fgd"), form), txtBg(form), txtFg(form),
      // The popup menus' titles are never shown: they open at the pointer.
      mnuCopy(QStringLiteral("Copy"), form), mnuMenu(QStringLiteral("Menu"), form) {
    place(Picture1, "Picture1", 120, 120, 2655, 1695);
    //: Tooltip of the main window's color swatch.
    Picture1.setToolTip(QCoreApplication::translate("Form1", "Actual color"));
    Picture1.setBackColour(0);
    Picture1.setFocusPolicy(Qt::TabFocus); // the first Tab stop, for the Menu key

    place(Lbl_long, "Lbl_long", 1560, 2640, 1215, 255);
    //: Tooltip of the main window's long value (the color as one decimal number).
    Lbl_long.setToolTip(QCoreApplication::translate("Form1", "Long integer for selected color"));
    Lbl_long.setAutoFillBackground(true);
    // The label's white stays under a dark theme, and so must a text that reads on it.
    const QColor white = qColorFromLong(kWhite);
    platform::pinColours(Lbl_long, QPalette::WindowText, platform::readableOn(white),
                         QPalette::Window, white);
    Lbl_long.setFrameStyle(QFrame::Box | QFrame::Plain);

    place(cmdCopy, "cmdCopy", 2880, 1080, 1215, 375);
    place(Btn_select, "Btn_select", 1560, 1920, 1215, 375);
    //: Tooltip of the Eyedropper button.
    Btn_select.setToolTip(QCoreApplication::translate("Form1", "Pick a color from desktop"));

    place(lblLong, "lblLong", 1560, 2400, 975, 255);
    //: Caption over the main window's long value, the messenger's name for the color
    //: number; about 10 characters on one line.
    lblLong.QLabel::setText(QCoreApplication::translate("Form1", "AIM COLOR:"));
    lblLong.setAutoFillBackground(false);

    place(txtRed, "txtRed", 360, 1920, 735, 285);
    place(txtGreen, "txtGreen", 360, 2280, 735, 285);
    place(txtBlue, "txtBlue", 360, 2640, 735, 285);
    const std::pair<platform::TextBox*, std::int32_t> boxes[] = {
        {&txtRed, kRed}, {&txtGreen, kDarkGreen}, {&txtBlue, kBlue}};
    for (const auto& [box, colour] : boxes) {
        box->setText("0");
        box->setUserMaxLength(3);
        // The named colours read only on a light background, so white stays behind them.
        platform::pinColours(*box, QPalette::Text, qColorFromLong(colour), QPalette::Base, white);
    }

    place(Command1, "Command1", 240, 3840, 1215, 255);
    place(RichTextBox1, "RichTextBox1", 120, 3000, 1215, 375);
    RichTextBox1.setFont(sansSerif(8.5));
    // The coloured pairs need white behind them; the "#" keeps a text colour that reads on it.
    platform::pinColours(RichTextBox1, QPalette::Text, platform::readableOn(white), QPalette::Base,
                         white);
    RichTextBox1.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichTextBox1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichTextBox1.setContextMenuPolicy(Qt::PreventContextMenu);
    RichTextBox1.setText("#000000\n"); // the design content: the code and a paragraph break
    place(Command2, "Command2", 1800, 3600, 1215, 255);

    place(UpDown1, "UpDown1", 120, 1920, 240, 285);
    place(UpDown2, "UpDown2", 120, 2280, 240, 285);
    place(UpDown3, "UpDown3", 120, 2640, 240, 285);
    place(UpDown4, "UpDown4", 1080, 1920, 240, 285);
    place(UpDown5, "UpDown5", 1080, 2280, 240, 285);
    place(UpDown6, "UpDown6", 1080, 2640, 240, 285);

    place(cmdDesk, "cmdDesk", 2760, 3840, 1215, 435);
    place(cmdSelect, "cmdSelect", 4200, 3840, 1215, 255);
    place(cmdPaste, "cmdPaste", 4200, 1080, 1215, 375);
    place(txtLongDec, "txtLongDec", 2880, 120, 1215, 285);
    txtLongDec.setText("long dec");
    place(cmdResize, "cmdResize", 2400, 3000, 375, 375);
    place(txtLongHex, "txtLongHex", 4200, 120, 1215, 285);
    txtLongHex.setText("long hex");
    place(Command3, "Command3", 2880, 480, 1215, 495);
    place(Command4, "Command4", 4200, 480, 1215, 495);
    place(cmdCommonPopup, "cmdCommonPopup", 1560, 3000, 735, 375);

    place(lblTestBox, "lblTestBox", 2880, 1560, 2535, 1815);
    //: The sample text of the expanded main window, in 12-point serif type; four lines
    //: of about 22 characters (a fifth would lie under the Set Bgrd and Set Fgd buttons).
    lblTestBox.QLabel::setText(QCoreApplication::translate(
        "Form1", "This Box shows sample text so you can test whether combinations of colors "
                 "are readable"));
    lblTestBox.setFont(serif(12));
    lblTestBox.setWordWrap(true);
    lblTestBox.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A frame is drawn in the text colour; the sample's border keeps its own
    // colour while the user tries text colours on it.
    lblTestBox.setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));

    place(Command5, "Command5", 3000, 2760, 1095, 255);
    place(Command6, "Command6", 4200, 2760, 1095, 255);
    place(txtBg, "txtBg", 3000, 3000, 1095, 285);
    place(txtFg, "txtFg", 4200, 3000, 1095, 285);

    // Hidden controls lie below the layouts and are never shown.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{&Command1, &Command2, &cmdDesk, &cmdSelect})
        hidden->hide();

    // Focus order; labels and hidden controls take no focus and are skipped.
    const std::initializer_list<QWidget*> tabOrder = {
        &Picture1,     &cmdCopy,        &Btn_select, &txtRed,    &txtGreen,   &txtBlue,
        &RichTextBox1, &UpDown1,        &UpDown2,    &UpDown3,   &UpDown4,    &UpDown5,
        &UpDown6,      &cmdPaste,       &txtLongDec, &cmdResize, &txtLongHex, &Command3,
        &Command4,     &cmdCommonPopup, &Command5,   &Command6,  &txtBg,      &txtFg};
    QWidget* previous = nullptr;
    for (QWidget* control : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }

    nameForAssistiveTechnology();

    mnuCopy.setObjectName(QStringLiteral("mnuCopy"));
    //: The code box's popup menu.
    MnuCopyCopy = addItem(mnuCopy, "MnuCopyCopy", QCoreApplication::translate("Form1", "&Copy"));
    //: The code box's popup menu.
    mnuCopyPaste = addItem(mnuCopy, "mnuCopyPaste", QCoreApplication::translate("Form1", "&Paste"));

    mnuMenu.setObjectName(QStringLiteral("mnuMenu"));
    //: The main window's popup menu: keeps the window above all others.
    mnuMenuOnTop =
        addItem(mnuMenu, "mnuMenuOnTop", QCoreApplication::translate("Form1", "&Always On Top"));
    mnuMenuOnTop->setCheckable(true);
    mnuMenuOnTop->setChecked(true);
    //: The main window's popup menu: the current color behind the desktop.
    mnuMenuDeskColor = addItem(mnuMenu, "mnuMenuDeskColor",
                               QCoreApplication::translate("Form1", "&Set Desktop Color"));
    seperator0 = mnuMenu.addSeparator();
    seperator0->setObjectName(QStringLiteral("seperator0"));
    //: The main window's popup menu: the decimal long value to the clipboard.
    CopyLongVal =
        addItem(mnuMenu, "CopyLongVal", QCoreApplication::translate("Form1", "Copy &Long Value"));
    //: The main window's popup menu: a decimal long value from the clipboard.
    mnuPasteLong =
        addItem(mnuMenu, "mnuPasteLong", QCoreApplication::translate("Form1", "Paste Long &Value"));
}

// Names where a control has no caption of its own (or one that does not say
// what it is), descriptions where the caption does not say what it does, and
// the label that captions a control as its buddy.
void Form1Controls::nameForAssistiveTechnology() {
    // Read by screen readers only: no room to keep to.
    const std::pair<QWidget*, const char*> names[] = {
        //: Screen reader name of the main window's swatch.
        {&Picture1, QT_TRANSLATE_NOOP("Form1", "Color swatch")},
        //: Screen reader name of the long value under "AIM COLOR:".
        {&Lbl_long, QT_TRANSLATE_NOOP("Form1", "Long value")},
        //: Screen reader name of the expanded layout's decimal long value box.
        {&txtLongDec, QT_TRANSLATE_NOOP("Form1", "Long value, decimal")},
        //: Screen reader name of the expanded layout's hexadecimal long value box.
        {&txtLongHex, QT_TRANSLATE_NOOP("Form1", "Long value, hexadecimal")},
        //: Screen reader name of the red component box.
        {&txtRed, QT_TRANSLATE_NOOP("Form1", "Red")},
        //: Screen reader name of the green component box.
        {&txtGreen, QT_TRANSLATE_NOOP("Form1", "Green")},
        //: Screen reader name of the blue component box.
        {&txtBlue, QT_TRANSLATE_NOOP("Form1", "Blue")},
        //: Screen reader name of the #RRGGBB code box.
        {&RichTextBox1, QT_TRANSLATE_NOOP("Form1", "HTML code")},
        //: Screen reader name of the expanded layout's sample text.
        {&lblTestBox, QT_TRANSLATE_NOOP("Form1", "Sample text")},
        //: Screen reader name of the box with the sample text's background code.
        {&txtBg, QT_TRANSLATE_NOOP("Form1", "Background color")},
        //: Screen reader name of the box with the sample text's color code.
        {&txtFg, QT_TRANSLATE_NOOP("Form1", "Text color")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QCoreApplication::translate("Form1", name));
    const std::pair<UpDown*, const char*> pairs[] = {
        //: Screen reader name of an arrow pair that steps the red box by 1.
        {&UpDown1, QT_TRANSLATE_NOOP("Form1", "Red, step 1")},
        //: Screen reader name of an arrow pair that steps the red box by 10.
        {&UpDown4, QT_TRANSLATE_NOOP("Form1", "Red, step 10")},
        //: Screen reader name of an arrow pair that steps the green box by 1.
        {&UpDown2, QT_TRANSLATE_NOOP("Form1", "Green, step 1")},
        //: Screen reader name of an arrow pair that steps the green box by 10.
        {&UpDown5, QT_TRANSLATE_NOOP("Form1", "Green, step 10")},
        //: Screen reader name of an arrow pair that steps the blue box by 1.
        {&UpDown3, QT_TRANSLATE_NOOP("Form1", "Blue, step 1")},
        //: Screen reader name of an arrow pair that steps the blue box by 10.
        {&UpDown6, QT_TRANSLATE_NOOP("Form1", "Blue, step 10")}};
    for (const auto& [pair, name] : pairs)
        pair->setPairName(QCoreApplication::translate("Form1", name));

    const std::pair<QWidget*, const char*> descriptions[] = {
        //: Screen reader description of the code box.
        {&RichTextBox1, QT_TRANSLATE_NOOP("Form1", "The color as # and two hexadecimal digits "
                                                   "each for red, green and blue")},
        //: Screen reader description of the hexadecimal long value box.
        {&txtLongHex,
         QT_TRANSLATE_NOOP("Form1", "The long value in hexadecimal: blue, green, red")},
        //: Screen reader description of the >> / << button.
        {&cmdResize,
         QT_TRANSLATE_NOOP("Form1", "Switches between the compact and the expanded layout")},
        //: Screen reader description of the Palette button.
        {&cmdCommonPopup, QT_TRANSLATE_NOOP("Form1", "Chooses the color in the color dialog")},
        //: Screen reader description of the Set Bgrd button.
        {&Command5,
         QT_TRANSLATE_NOOP("Form1", "Makes the current color the sample text's background")},
        //: Screen reader description of the Set Fgd button.
        {&Command6, QT_TRANSLATE_NOOP("Form1", "Makes the current color the sample text's color")},
        //: Screen reader description of the box under Set Bgrd.
        {&txtBg, QT_TRANSLATE_NOOP("Form1", "The HTML code of the sample text's background color")},
        //: Screen reader description of the box under Set Fgd.
        {&txtFg, QT_TRANSLATE_NOOP("Form1", "The HTML code of the sample text's color")},
    };
    for (const auto& [control, description] : descriptions)
        control->setAccessibleDescription(QCoreApplication::translate("Form1", description));
    lblLong.setBuddy(&Lbl_long);
}

} // namespace tintora
