#pragma once

#include "platform/api/swatch.h"

#include <QWidget>

class QPainter;

namespace tintora::platform {

// A picture box showing one background colour. With the keyboard focus it
// shows a mark of black and white dashes, which reads on any colour.
class PictureBox : public QWidget, public Swatch {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setBackColour(std::int32_t longColour) override;
    std::int32_t backColour() const override { return backColour_; }
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintSwatch(QPainter& painter, const QRect& area) const;

    std::int32_t backColour_ = 0;
};

} // namespace tintora::platform
