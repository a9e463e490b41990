#pragma once

#include "main_window/form1_controls_p.h"

#include "colour/module1.h"
#include "colour/split_long.h"
#include "main_window/form1_services.h"
#include "main_window/overlay_link.h"

#include <string>

#include <QWidget>

namespace tintora {

// The main window: the swatch, the component boxes with their arrow pairs, the
// long value views, the HTML code box, the commands and the sample text, in a
// compact and an expanded layout.
class form1 : public QWidget {
    Q_OBJECT
public:
    explicit form1(const Form1Services& services, QWidget* parent = nullptr);
    ~form1() override;

    // The window's load. Run it once before the window is first shown, or from
    // the overlay's activation when the overlay starts the program.
    void Form_Load();

    // Writes the long value of the current components into Lbl_long.
    void UpdateLong();

    Module1& colourState() { return state_; }
    platform::PictureBox& picture1() { return ui_.Picture1; }
    platform::Label& lblLong() { return ui_.Lbl_long; }
    ComponentViews componentViews();

    // The eyedropper overlay; without one the overlay counts as not visible.
    void setOverlayLink(OverlayLink* link) { overlay_ = link; }

    // The layout state: "0" compact, "1" expanded.
    const std::string& tag() const { return Tag; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void connectHandlers();

    // The keyboard: the popups from the Menu key and Shift+F10, and Tab
    // stops that keep to the controls the window shows whole.
    bool keyOpensPopup(QObject* watched, const QKeyEvent& key);
    bool showsWhole(const QWidget& control) const;
    void keepFocusShown();

    // Layouts, popups and always on top.
    void Form_Unload();
    void cmdResize_Click();
    void setLayoutWidth(int twips);
    void setLayoutHeight(int twips);
    void Form_MouseUp(Qt::MouseButton button, QPoint pointer);
    void Picture1_MouseUp(Qt::MouseButton button, QPoint pointer);
    void RichTextBox1_MouseUp(Qt::MouseButton button, QPoint pointer);
    void mnuMenuOnTop_Click();
    void Btn_select_Click();

    // Component boxes and the long value views.
    void txtRed_Change();
    void txtGreen_Change();
    void txtBlue_Change();
    void redOrBlueBox_Change(platform::TextBox& box, std::int16_t& component);
    void Lbl_long_Change();
    void txtLongDec_Change();
    void paintSwatchFromComponents();

    // The HTML code box.
    void Command1_Click();
    void Command2_Click();
    void RichTextBox1_Change();
    void MnuCopyCopy_Click();
    void cmdCopy_Click();
    void cmdPaste_Click();
    void mnuCopyPaste_Click();

    // The commands.
    void cmdCommonPopup_Click();
    void cmdDesk_Click();
    void mnuMenuDeskColor_Click();
    void CopyLongVal_Click();
    void Command3_Click();
    void mnuPasteLong_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    std::int32_t longValueShown() const;
    void showLongValue();

    Form1Services services_;
    Module1 state_;
    Form1Controls ui_;
    std::string Tag = "0";
    OverlayLink* overlay_ = nullptr;
};

} // namespace tintora
