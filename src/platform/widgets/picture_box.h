#pragma once

#include "platform/api/swatch.h"

#include <QWidget>

namespace tintora::platform {

// A picture box showing one background colour.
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
    std::int32_t backColour_ = 0;
};

} // namespace tintora::platform
