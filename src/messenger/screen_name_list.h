#pragma once

#include <string>
#include <vector>

#include <QListWidget>

namespace tintora {

// The list of screen names. It raises its click whenever the selection
// changes, by mouse or keyboard, and again when the selected name is clicked;
// a click below the last name changes nothing. With the keyboard focus it
// shows a frame, also while no name is current.
class ScreenNameList : public QListWidget {
    Q_OBJECT
public:
    explicit ScreenNameList(QWidget* parent = nullptr);

    // The text of the selected name; the empty text when none is selected.
    std::string selectedText() const;
    // Puts the texts in at that position, in their order, in one step.
    void insertItemsAt(int position, const std::vector<std::string>& texts);

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintora
