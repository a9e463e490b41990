#pragma once

#include "command_button.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/rich_text_box.h"
#include "platform/text_box.h"
#include "up_down.h"

#include <QAction>
#include <QMenu>

namespace tintora {

// The controls and popup menus of the main window, under the names the rest of
// the program uses. They are created in this order, so a later control is drawn
// above an earlier one (the sample text's buttons and boxes above the sample).
struct Form1Controls {
    explicit Form1Controls(QWidget* form);

    platform::PictureBox Picture1;
    platform::Label Lbl_long;
    CommandButton cmdCopy;
    CommandButton Btn_select;
    platform::Label lblLong;
    platform::TextBox txtRed;
    platform::TextBox txtGreen;
    platform::TextBox txtBlue;
    CommandButton Command1; // hidden: its click is the HTML code refresh
    platform::RichTextBox RichTextBox1;
    CommandButton Command2; // hidden: its click is the read-back alone
    UpDown UpDown1;
    UpDown UpDown2;
    UpDown UpDown3;
    UpDown UpDown4;
    UpDown UpDown5;
    UpDown UpDown6;
    CommandButton cmdDesk;   // hidden: its click sets the desktop colour
    CommandButton cmdSelect; // hidden, with no handling
    CommandButton cmdPaste;
    platform::TextBox txtLongDec;
    CommandButton cmdResize;
    platform::TextBox txtLongHex;
    CommandButton Command3;
    CommandButton Command4;
    CommandButton cmdCommonPopup;
    platform::Label lblTestBox;
    CommandButton Command5;
    CommandButton Command6;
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
