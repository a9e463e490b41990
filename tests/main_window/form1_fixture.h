#pragma once

#include "colour/long_colour.h"
#include "colour/long_value.h"
#include "main_window/form1.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_form1_services.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace tintora {

struct Components {
    int red, green, blue;
    bool operator==(const Components&) const = default;
};
inline void PrintTo(const Components& c, std::ostream* os) {
    *os << c.red << "," << c.green << "," << c.blue;
}

// Every view of the colour at once, so a test can say "nothing changed".
struct Views {
    Components colour;
    std::int32_t swatch;
    std::string red, green, blue, label, dec, hex, code;
    bool operator==(const Views&) const = default;
};

// A loaded main window on scripted boxes, with its controls found by name as
// a user would find them on the screen.
class Form1Test : public ::testing::Test, protected ScriptedForm1Services {
protected:
    Form1Test() : form(services()) { form.Form_Load(); }

    template <typename Control = platform::TextBox> Control& control(const char* name) {
        auto* found = form.findChild<Control*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    platform::TextBox& box(const char* name) { return control<platform::TextBox>(name); }
    platform::RichTextBox& codeBox() { return control<platform::RichTextBox>("RichTextBox1"); }
    platform::Label& label() { return control<platform::Label>("Lbl_long"); }
    QAbstractButton& button(const char* name) { return control<QAbstractButton>(name); }
    QAction& item(const char* name) { return control<QAction>(name); }

    // Replaces a box's text in one user edit: select all, then paste (or delete).
    void enter(QWidget& widget, const QString& text) {
        widget.setFocus();
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(&widget, Qt::Key_Delete);
            return;
        }
        setClipboard(text);
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    }

    // Replaces a box's text key by key, each key a change of its own.
    void type(QWidget& widget, const QString& text) {
        widget.setFocus();
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&widget, text);
    }

    // Sets the colour as the eyedropper does: a long value split into the boxes.
    void setColour(std::int32_t longValue) {
        form.colourState().CurLong = longValue;
        SplitLong(form.colourState(), form.componentViews());
    }

    Components components() {
        const Module1& s = form.colourState();
        return {s.CurRed, s.CurGreen, s.CurBlue};
    }

    Views views() {
        return {components(),
                form.picture1().backColour(),
                box("txtRed").text(),
                box("txtGreen").text(),
                box("txtBlue").text(),
                label().text(),
                box("txtLongDec").text(),
                box("txtLongHex").text(),
                codeBox().text()};
    }

    static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    form1 form;
};

inline void PrintTo(const Views& v, std::ostream* os) {
    *os << "{" << v.colour.red << "," << v.colour.green << "," << v.colour.blue << " swatch "
        << v.swatch << " boxes " << v.red << "/" << v.green << "/" << v.blue << " label " << v.label
        << " dec " << v.dec << " hex " << v.hex << " code " << v.code << "}";
}

} // namespace tintora
