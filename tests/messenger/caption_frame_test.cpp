#include "messenger_fixture.h"
#include "platform/widgets/command_button.h"

#include <QGroupBox>
#include <QImage>

namespace tintora::testing {
namespace {

using FontFrame = MessengerTest;

// The rows of the frame's horizontal lines, read from the rendered window
// just inside the frame's left edge, where the caption does not reach.
std::vector<int> lineRows(const QImage& window, const QRect& frame) {
    const int x = frame.left() + 3;
    const QRgb background = window.pixel(x, frame.top() - 2);
    std::vector<int> rows;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        if (window.pixel(x, y) != background)
            rows.push_back(y);
    return rows;
}

TEST_F(FontFrame, LineRunsThroughTheCaptionAndClearOfTheFontButtons) {
    FrmAim& form = open();
    form.show();
    const QImage shown = form.grab().toImage();
    const QRect frame = form.Frame1->geometry();
    const std::vector<int> rows = lineRows(shown, frame);
    ASSERT_GE(rows.size(), 2u); // a top line and a bottom line

    const int captionHeight = form.Frame1->fontMetrics().height();
    const int top = rows.front();
    EXPECT_GE(top, frame.top());
    EXPECT_LT(top, frame.top() + captionHeight); // through the caption, not below it
    for (const QWidget* button :
         {static_cast<QWidget*>(form.cmdFont), static_cast<QWidget*>(form.Command1)}) {
        const QRect at = button->geometry();
        for (const int row : rows)
            EXPECT_FALSE(row >= at.top() && row <= at.bottom())
                << button->objectName().toStdString() << " crosses the line at row " << row;
    }
}

} // namespace
} // namespace tintora::testing
