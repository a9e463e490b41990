// The main window without a mouse: the popup menus from the keyboard, and Tab
// stops that keep to the controls the window shows whole.
#include "main_window/form1.h"

#include <QKeyEvent>

namespace tintora {

// The Menu key and Shift+F10 open the popup that the right button opens: on
// the swatch mnuMenu, at the swatch; in the code box mnuCopy, at the caret.
bool form1::keyOpensPopup(QObject* watched, const QKeyEvent& key) {
    const bool menuKey = key.key() == Qt::Key_Menu ||
                         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    if (!menuKey)
        return false;
    if (watched == &ui_.Picture1) {
        ui_.mnuMenu.popup(ui_.Picture1.mapToGlobal(ui_.Picture1.rect().center()));
        return true;
    }
    if (watched == &ui_.RichTextBox1) {
        QWidget* text = ui_.RichTextBox1.viewport();
        ui_.mnuCopy.popup(text->mapToGlobal(ui_.RichTextBox1.cursorRect().bottomLeft()));
        return true;
    }
    return false;
}

// A control that the window's edge cuts off (the expanded set in the compact
// layout) is no Tab stop: the focus would vanish outside the window.
bool form1::showsWhole(const QWidget& control) const {
    const QRect area(control.mapTo(this, QPoint(0, 0)), control.size());
    return rect().contains(area);
}

bool form1::focusNextPrevChild(bool next) {
    QWidget* const start = focusWidget() != nullptr ? focusWidget() : this;
    QWidget* candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != this && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) && showsWhole(*candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}

// After the layout switch the focus stays in view: on the switch itself when
// the control that had it is now cut off.
void form1::keepFocusShown() {
    const QWidget* focused = focusWidget();
    if (focused != nullptr && !showsWhole(*focused))
        ui_.cmdResize.setFocus(Qt::OtherFocusReason);
}

} // namespace tintora
