// The main window's load and unload, the layout switch, the popup menus and
// the always-on-top switch.
#include "main_window/form1_layout_p.h"
#include "main_window/set_on_top_p.h"

#include "main_window/form1.h"
#include "platform/widgets/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tintora {

using namespace form1_layout;

void form1::Form_Load() {
    Command1_Click();
    if (overlay_ && overlay_->isOverlayVisible()) {
        overlay_->closeOverlay();
        return;
    }
    ui_.mnuMenuOnTop->setChecked(false);
    SetOnTop(*this, 0);
    setLayoutHeight(kLine2Y);
    setLayoutWidth(kLine1X);
}

void form1::Form_Unload() {
    if (overlay_)
        overlay_->closeOverlay();
}

void form1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void form1::cmdResize_Click() {
    if (std::stoi(Tag) == 0) {
        Tag = "1";
        setLayoutWidth(kLine3X);
        setLayoutHeight(kLine2Y);
        ui_.cmdResize.setText(QStringLiteral("<<"));
    } else {
        Tag = "0";
        setLayoutWidth(kLine1X);
        setLayoutHeight(kLine2Y);
        ui_.cmdResize.setText(QStringLiteral(">>"));
    }
    keepFocusShown();
}

// The layouts size the client area to the lines that mark their edges, so the
// result does not hang on the window manager's frame.
void form1::setLayoutWidth(int twips) {
    resize(platform::twipsToPixels(twips), height());
}
void form1::setLayoutHeight(int twips) {
    resize(width(), platform::twipsToPixels(twips));
}

void form1::Btn_select_Click() {
    if (overlay_)
        overlay_->eyedropperClicked();
}

void form1::mouseReleaseEvent(QMouseEvent* event) {
    // Controls that leave a release unhandled pass it on to the window; only
    // a release over the free client area is the window's own.
    if (childAt(event->position().toPoint()) == nullptr)
        Form_MouseUp(event->button(), event->globalPosition().toPoint());
    event->accept();
}

bool form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        keyOpensPopup(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    const bool overCodeBox = watched == ui_.RichTextBox1.viewport();
    if (overCodeBox && event->type() == QEvent::ContextMenu)
        return true; // the code box has no context menu of its own
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* release = static_cast<QMouseEvent*>(event);
    const QPoint at = release->globalPosition().toPoint();
    if (watched == &ui_.Picture1) {
        Picture1_MouseUp(release->button(), at);
        return true;
    }
    if (overCodeBox && release->button() == Qt::RightButton) {
        RichTextBox1_MouseUp(release->button(), at);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The popups open on the release at the mouse pointer; a press shows nothing.
void form1::Form_MouseUp(Qt::MouseButton button, QPoint pointer) {
    if (button == Qt::RightButton)
        ui_.mnuMenu.popup(pointer);
}

void form1::Picture1_MouseUp(Qt::MouseButton button, QPoint pointer) {
    Form_MouseUp(button, pointer);
}

void form1::RichTextBox1_MouseUp(Qt::MouseButton button, QPoint pointer) {
    if (button == Qt::RightButton)
        ui_.mnuCopy.popup(pointer);
}

void form1::mnuMenuOnTop_Click() {
    if (ui_.mnuMenuOnTop->isChecked()) {
        ui_.mnuMenuOnTop->setChecked(false);
        SetOnTop(*this, 0);
    } else {
        SetOnTop(*this, -1);
        ui_.mnuMenuOnTop->setChecked(true);
    }
}

} // namespace tintora
