#pragma once

#include "main_window/up_down_p.h"

#include "platform/widgets/command_button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/text_box.h"

#include <QAction>
#include <QMenu>

namespace tintora {

// The controls and popup menus of the main window, under the names the rest of
// the program uses. They are created in this order, so a later control is drawn
// above an earlier one (the sample text's buttons and boxes above the sample).
// README.md in this folder gives each name's caption and role.
struct Form1Controls {
    explicit Form1Controls(QWidget* form);
    void nameForAssistiveTechnology();

    platform::PictureBox Picture1;
    platform::Label Lbl_long;
    platform::CommandButton cmdCopy;
    platform::CommandButton Btn_select;
    platform::Label lblLong;
    platform::TextBox txtRed;
    platform::TextBox txtGreen;
    platform::TextBox txtBlue;
    platform::CommandButton Command1; // hidden: its click is the HTML code refresh
    platform::RichTextBox RichTextBox1;
    platform::CommandButton Command2; // hidden: its click is the read-back alone
    UpDown UpDown1;
    UpDown UpDown2;
    UpDown UpDown3;
    UpDown UpDown4;
    UpDown UpDown5;
    UpDown UpDown6;
    platform::CommandButton cmdDesk;   // hidden: its click sets the desktop colour
    platform::CommandButton cmdSelect; // hidden, with no handling
    platform::CommandButton cmdPaste;
    platform::TextBox txtLongDec;
    platform::CommandButton cmdResize;
    platform::TextBox txtLongHex;
    platform::CommandButton Command3;
    platform::CommandButton Command4;
    platform::CommandButton cmdCommonPopup;
    platform::Label lblTestBox;
    platform::CommandButton Command5;
    platform::CommandButton Command6;
    platform::TextBox txtBg;
    platform::TextBox txtFg;

    QMenu mnuCopy;
    QAction* MnuCopyCopy;
    QAction* mnuCopyPaste;
    QMenu mnuMenu;
    QAction* mnuMenuOnTop;
    QAction* mnuMenuDeskColor;
    QAction* seperator0;
    QAction* CopyLongVal;
    QAction* mnuPasteLong;
};

} // namespace tintora
