#include "messenger/screen_name_list.h"

#include "platform/widgets/focus_frame.h"

#include <QMouseEvent>

namespace tintora {

ScreenNameList::ScreenNameList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    platform::repaintOnFocusChange(*this);
    // A list box's rows are all one line of its font high; the view then need
    // not measure every name to lay out a long list.
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &ScreenNameList::click);
}

namespace {

// A name that is not valid UTF-8 (a lone surrogate, which Wine stores in a
// name as any other code unit) shows with a replacement character; its item
// keeps the name's bytes, so that it is handed back unchanged.
constexpr int kNameBytes = Qt::UserRole;

} // namespace

std::string ScreenNameList::selectedText() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    const QVariant bytes = selected.front()->data(kNameBytes);
    return bytes.isValid() ? bytes.toByteArray().toStdString()
                           : selected.front()->text().toStdString();
}

void ScreenNameList::insertItemsAt(int position, const std::vector<std::string>& texts) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        items.append(QString::fromStdString(text));
    insertItems(position, items);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (items[static_cast<qsizetype>(i)].toStdString() != texts[i])
            item(position + static_cast<int>(i))
                ->setData(kNameBytes, QByteArray::fromStdString(texts[i]));
    }
}

void ScreenNameList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (hasFocus())
        platform::drawFocusFrame(*viewport());
}

void ScreenNameList::mousePressEvent(QMouseEvent* event) {
    QListWidgetItem* pressed = itemAt(event->position().toPoint());
    if (pressed == nullptr || event->button() != Qt::LeftButton) {
        // Outside the names Qt would clear the selection, and another button
        // would select: the list keeps its selection.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    if (pressed->isSelected()) {
        // The selected name again (Ctrl too: a single choice is never
        // cleared): no change, but a click.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        emit click();
        return;
    }
    // A new name: the selection change raises the click.
    QListWidget::mousePressEvent(event);
}

} // namespace tintora
