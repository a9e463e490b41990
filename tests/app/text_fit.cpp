/*
 * Measures whether the texts in a window fit their controls and are drawn in full. textsShownIn
 * walks the controls, gets the room and the needed size of each text from layoutOf, looks for
 * hidden ink with controlOver and for undrawable characters with missingGlyphs. menuText fills the
 * same record for a popup menu from its size hint, and describe turns a record into a failure
 * message. Sizes and positions are read as they stand, so the window has to be in the layout under
 * test before the call.
 */
#include "app/text_fit.h"

#include "platform/widgets/caption_frame.h"
#include "platform/widgets/command_button.h"

#include <QAction>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextLayout>

namespace tintora::testing {

namespace {

// The text rectangle of a label as QLabel lays out plain text: its contents
// less the margin and, where it has a frame and no indent of its own, half an
// "x" on the side it is aligned to.
QRect labelTextArea(const QLabel& label) {
    QRect area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent asks for the automatic one. With no margin and an "x" 7 pixels wide it is
    // 7 / 2 = 3; a margin of 3 or more brings it to 0 or below, and the area then stays as it is.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

// Room and needed room of one control's text, in the control's coordinates;
// `extent` is where the text lies (it may reach beyond the room).
struct Layout {
    QString text;
    QRect room;
    QRect extent;
    QFont font;
    // The class name of a control that has a text but no known way to measure it; empty for a
    // measured one.
    std::string unmeasured;
};

// The first type that matches fills the layout. CommandButton is tried before QAbstractButton, so
// a button with a captionArea is measured before the fallback can mark it. A control of no listed
// type comes back with an empty text, which textsShownIn skips.
Layout layoutOf(QWidget& control) {
    Layout out;
    out.font = control.font();
    const QFontMetrics metrics = control.fontMetrics();
    if (auto* button = qobject_cast<platform::CommandButton*>(&control)) {
        out.text = button->text();
        out.room = button->captionArea();
        // The rectangle returned outgrows the room when the wrapped text is too tall or one word
        // too wide, and fits() detects just that. Qt::TextShowMnemonic keeps the "&" of a shortcut
        // from counting as width.
        out.extent = metrics.boundingRect(
            out.room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, out.text);
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        out.text = label->text();
        out.room = labelTextArea(*label);
        // Without a buddy a label draws "&" as an ordinary character, so only a label with a buddy
        // may leave it out of the width.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                          (label->buddy() ? Qt::TextShowMnemonic : 0);
        out.extent = metrics.boundingRect(out.room, flags, out.text);
    } else if (auto* frame = qobject_cast<platform::CaptionFrame*>(&control)) {
        // The caption sits near the left end of the top line and may reach as
        // near to its right end.
        out.text = frame->title();
        const QRect caption = frame->captionRect();
        // The left gap is repeated on the right: a frame 200 wide with its caption at 8 has a room
        // of 184.
        out.room = frame->rect().adjusted(caption.left(), 0, -caption.left(), 0);
        const int height = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, out.text).height();
        out.extent =
            QRect(caption.topLeft(), QSize(caption.width(), std::max(height, caption.height())));
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(&control)) {
        out.text = box->toPlainText();
        const int margin = int(box->document()->documentMargin());
        out.room = QRect(box->viewport()->geometry().topLeft(), box->viewport()->size())
                       .adjusted(margin, margin, -margin, -margin);
        out.extent = metrics.boundingRect(out.room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                          out.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        out.text = button->text();
        // Room and extent stay empty here, and 0 x 0 would fit in 0 x 0; the class name is what
        // makes fits() fail.
        out.unmeasured = control.metaObject()->className();
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        out.text = group->title();
        out.unmeasured = control.metaObject()->className();
    }
    return out;
}

// The control's text colours changed, while it lives.
class Recoloured {
public:
    explicit Recoloured(QWidget& control) : control_(control), saved_(control.palette()) {
        QPalette changed = saved_;
        // Both roles may be the same one. Each new colour is worked out from the saved palette, so
        // a second pass cannot flip it back.
        for (const QPalette::ColorRole role : {control.foregroundRole(), QPalette::Text}) {
            const QColor colour = saved_.color(role);
            // Flipping the top bit moves a channel by 128 (0 becomes 128, 255 becomes 127), so
            // every colour differs from its old self.
            changed.setColor(
                role, QColor(colour.red() ^ 0x80, colour.green() ^ 0x80, colour.blue() ^ 0x80));
        }
        control.setPalette(changed);
    }
    ~Recoloured() { control_.setPalette(saved_); }
    Recoloured(const Recoloured&) = delete;
    Recoloured& operator=(const Recoloured&) = delete;

private:
    QWidget& control_;
    QPalette saved_;
};

// The control that hides a part of the text where the window shows it: the
// text's ink is where the control renders differently once its text colours
// change, and a part of it that the window does not show in the same way is
// hidden, by a control in front or by the window's edge.
std::string controlOver(QWidget& control, QWidget& window) {
    const QImage alone = control.grab().toImage();
    const QImage shown = window.grab().toImage();
    QImage aloneRecoloured, shownRecoloured;
    {
        // The scope puts the old palette back as soon as the second pair of images is taken.
        const Recoloured recoloured(control);
        aloneRecoloured = control.grab().toImage();
        shownRecoloured = window.grab().toImage();
    }
    const double ratio = alone.devicePixelRatio();
    const QPoint origin = control.mapTo(&window, QPoint(0, 0));
    // The images count device pixels and mapTo logical ones: at a ratio of 2 a control at (10, 20)
    // starts at pixel (20, 40).
    const QPoint offset(int(origin.x() * ratio), int(origin.y() * ratio));
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.pixel(x, y) == aloneRecoloured.pixel(x, y))
                continue;
            const QPoint onWindow = QPoint(x, y) + offset;
            if (!shown.rect().contains(onWindow))
                return "the window's edge";
            // The window's pixel changed along with the text colour, so the ink is visible there.
            if (shown.pixel(onWindow) != shownRecoloured.pixel(onWindow))
                continue;
            const QPoint logical(int(onWindow.x() / ratio), int(onWindow.y() / ratio));
            // Names the first sibling, in child order, whose rectangle holds the hidden pixel. The
            // parent exists because the controls come from the window's findChildren.
            for (const QObject* child : control.parentWidget()->children()) {
                const auto* sibling = qobject_cast<const QWidget*>(child);
                if (sibling && sibling != &control && !sibling->isWindow() &&
                    sibling->isVisibleTo(&window) &&
                    QRect(sibling->mapTo(&window, QPoint(0, 0)), sibling->size()).contains(logical))
                    return sibling->objectName().toStdString();
            }
            // No sibling lies there, so the cover has no name to report.
            return "a control in front";
        }
    return {};
}

} // namespace

// Lays out the whole text first and goes through single characters only when that finds a gap. A
// missing character that occurs twice is listed twice.
QString missingGlyphs(const QFont& font, const QString& text) {
    const auto hasMissing = [&font](const QString& part) {
        QTextLayout layout(part, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(1e6);
        layout.endLayout();
        // The layout has already tried the fallback fonts, and glyph index 0 is the font's
        // "missing glyph" shape.
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                if (glyph == 0)
                    return true;
        return false;
    };
    QString plain = text;
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!hasMissing(plain))
        return {};
    QString missing;
    // Going by code points keeps a character outside the 16-bit range whole, where QChar steps
    // would split it into two surrogates.
    for (const char32_t character : plain.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!one.trimmed().isEmpty() && hasMissing(one))
            missing += one;
    }
    return missing;
}

std::vector<PlacedText> textsShownIn(QWidget& window) {
    std::vector<PlacedText> texts;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window))
            continue;
        const QRect onWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        // Controls wholly outside the present size are skipped, while one cut by the edge stays in
        // and is left to controlOver.
        if (!window.rect().intersects(onWindow))
            continue;
        const Layout layout = layoutOf(*control);
        if (layout.text.isEmpty())
            continue;
        texts.push_back({control->objectName().toStdString(), layout.text, layout.room.size(),
                         layout.extent.size(), controlOver(*control, window),
                         missingGlyphs(layout.font, layout.text), layout.unmeasured});
    }
    return texts;
}

PlacedText menuText(QMenu& menu) {
    QString texts;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (!texts.isEmpty())
            texts += QStringLiteral(" | ");
        texts += action->text();
    }
    // The height counts as well as the width, so a menu taller than the screen's available area
    // does not fit.
    const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    return {menu.objectName().toStdString(),
            texts,
            screen->availableGeometry().size(),
            menu.sizeHint(),
            {},
            missingGlyphs(menu.font(), texts),
            {}};
}

std::string describe(const PlacedText& text) {
    std::string out = text.control + " \"" + text.text.toStdString() + "\"";
    // Returns early because the sizes of an unmeasured control are empty and would only mislead.
    if (!text.unmeasured.empty())
        return out + ": a " + text.unmeasured + ", whose text this test cannot measure";
    out += " needs " + std::to_string(text.needed.width()) + " x " +
           std::to_string(text.needed.height()) + ", has " + std::to_string(text.room.width()) +
           " x " + std::to_string(text.room.height());
    if (!text.coveredBy.empty())
        out += ", runs under " + text.coveredBy;
    if (!text.missingGlyphs.isEmpty())
        out += ", no font draws \"" + text.missingGlyphs.toStdString() + "\"";
    return out;
}

} // namespace tintora::testing
