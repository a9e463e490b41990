#include "main_window/form1.h"
#include "main_window/form1_layout_p.h"
#include "main_window/form_fonts_p.h"

#include "platform/widgets/app_icon.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/whole_on_screen.h"

namespace tintora {

namespace {
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;
} // namespace

form1::form1(const Form1Services& services, QWidget* parent)
    : QWidget(parent, kFrame), services_(services), ui_(this) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Tintora"));
    setWindowIcon(platform::applicationIcon());
    setFont(sansSerif(8));
    platform::keepSelectionReadable(*this);
    using namespace form1_layout;
    setGeometry(platform::twipRect(kStartLeft, kStartTop, kStartWidth, kStartHeight));
    platform::keepWholeOnScreenAtStart(*this);
    connectHandlers();
}

// The controls are destroyed after this body, and their children's teardown
// still sends events to the window's filter; by then the code box is no longer
// a scroll area whose viewport the filter could ask for.
form1::~form1() {
    ui_.Picture1.removeEventFilter(this);
    ui_.RichTextBox1.viewport()->removeEventFilter(this);
    ui_.RichTextBox1.removeEventFilter(this);
}

ComponentViews form1::componentViews() {
    return ComponentViews{ui_.Picture1, ui_.txtRed, ui_.txtGreen, ui_.txtBlue};
}

// The linked views, traced from a red component typed into txtRed (the green
// and blue boxes, the arrow pairs and the read-back of a code run the same way):
//
//   txtRed_Change            CurRed = the number typed
//   ├─ paintSwatchFromComponents   Picture1 shows ComposeLong(CurRed, CurGreen, CurBlue)
//   ├─ UpdateLong            Lbl_long's caption = the decimal of the composed long value
//   │  └─ Lbl_long_Change    txtLongDec = the caption
//   │     └─ txtLongDec_Change   txtLongHex = its hexadecimal text (empty if no number)
//   └─ Command1_Click        the HTML code refresh: RichTextBox1 = "#RRGGBB", pairs coloured
//      └─ RichTextBox1_Change    (only when the code changed) it is seven characters
//                                long, so it is read back:
//         ├─ Command2_Click  CurRed/CurGreen/CurBlue = the three pairs; txtRed, txtGreen
//         │                  and txtBlue get their decimals (already so: no change runs);
//         │                  the swatch is painted again
//         └─ UpdateLong      the label gets the same caption again: no change runs
//
// A write raises a change only when the text really changes, so the chain
// settles after one pass.
void form1::connectHandlers() {
    ui_.txtRed.setChangeHandler([this] { txtRed_Change(); });
    ui_.txtGreen.setChangeHandler([this] { txtGreen_Change(); });
    ui_.txtBlue.setChangeHandler([this] { txtBlue_Change(); });
    ui_.Lbl_long.setChangeHandler([this] { Lbl_long_Change(); });
    ui_.txtLongDec.setChangeHandler([this] { txtLongDec_Change(); });
    ui_.RichTextBox1.setChangeHandler([this] { RichTextBox1_Change(); });

    const auto onClick = [this](QAbstractButton& button, void (form1::*handler)()) {
        connect(&button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(ui_.Command1, &form1::Command1_Click);
    onClick(ui_.Command2, &form1::Command2_Click);
    onClick(ui_.cmdCopy, &form1::cmdCopy_Click);
    onClick(ui_.cmdPaste, &form1::cmdPaste_Click);
    onClick(ui_.cmdResize, &form1::cmdResize_Click);
    onClick(ui_.Btn_select, &form1::Btn_select_Click);
    onClick(ui_.cmdCommonPopup, &form1::cmdCommonPopup_Click);
    onClick(ui_.cmdDesk, &form1::cmdDesk_Click);
    onClick(ui_.Command3, &form1::Command3_Click);
    onClick(ui_.Command4, &form1::Command4_Click);
    onClick(ui_.Command5, &form1::Command5_Click);
    onClick(ui_.Command6, &form1::Command6_Click);

    const auto onChoice = [this](QAction* item, void (form1::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    onChoice(ui_.MnuCopyCopy, &form1::MnuCopyCopy_Click);
    onChoice(ui_.mnuCopyPaste, &form1::mnuCopyPaste_Click);
    onChoice(ui_.mnuMenuDeskColor, &form1::mnuMenuDeskColor_Click);
    onChoice(ui_.CopyLongVal, &form1::CopyLongVal_Click);
    onChoice(ui_.mnuPasteLong, &form1::mnuPasteLong_Click);
    // Qt flips a checkable item's mark before it reports the choice; the
    // handling sets the mark itself, so the flip is undone first.
    connect(ui_.mnuMenuOnTop, &QAction::triggered, this, [this](bool flipped) {
        ui_.mnuMenuOnTop->setChecked(!flipped);
        mnuMenuOnTop_Click();
    });

    ui_.Picture1.installEventFilter(this);
    ui_.RichTextBox1.viewport()->installEventFilter(this);
    ui_.RichTextBox1.installEventFilter(this);
}

} // namespace tintora
