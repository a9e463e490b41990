/*
 * Drives the real Qt input and message boxes the way a user would, and checks upper-casing. ask()
 * and show() block until their dialog closes, so a test first arms whenModalOpens() and then makes
 * the call. The timer fires inside the dialog's own event loop, and the action it runs inspects
 * the dialog and closes it, which lets the blocked call return.
 */
#include "platform/dialogs/qt_input_box.h"
#include "platform/dialogs/qt_message_box.h"
#include "platform/dialogs/qt_text_case.h"

#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tintora::platform {
namespace {

// Runs `act` on the modal dialog once it is open.
void whenModalOpens(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Both captures are copies, because the function returns before the timer first fires.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopping first means the action runs once, even if it starts an event loop.
            // deleteLater() postpones the deletion, since destroying the timer here would destroy
            // this running lambda and its copy of the action.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

TEST(QtInputBox, TellsOkFromCancel) {
    QtInputBox box;
    const InputRequest request{"Prompt", "Paste Text", "ff8000"};

    QString shownTitle, shownDefault;
    // Capturing by reference works because the locals outlive ask(), which returns only after the
    // dialog has closed.
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        shownTitle = dialog->windowTitle();
        shownDefault = dialog->textValue();
        dialog->accept();
    });
    EXPECT_EQ(box.ask(request), "ff8000");
    EXPECT_EQ(shownTitle, "Paste Text");
    EXPECT_EQ(shownDefault, "ff8000");

    whenModalOpens([](QWidget* modal) { qobject_cast<QInputDialog*>(modal)->reject(); });
    // Cancel gives an empty string although the field still holds the default text.
    EXPECT_EQ(box.ask(request), "");

    whenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        dialog->setTextValue("typed");
        dialog->accept();
    });
    EXPECT_EQ(box.ask(request), "typed");
}

TEST(QtMessageBox, ShowsTheApplicationTitleWhenNoneIsGiven) {
    QtMessageBox box;
    QString title, text;
    QMessageBox::Icon icon{};
    whenModalOpens([&](QWidget* modal) {
        auto* message = qobject_cast<QMessageBox*>(modal);
        title = message->windowTitle();
        text = message->text();
        icon = message->icon();
        message->accept();
    });
    box.show({"Something is Screwed up, Wahhhhhhhhhhh", MessageIcon::CriticalStop, std::nullopt});
    EXPECT_EQ(title, "Aim Tintora");
    EXPECT_EQ(text, "Something is Screwed up, Wahhhhhhhhhhh");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
}

TEST(QtTextCase, UpperCasesUnicode) {
    QtTextCase textCase;
    EXPECT_EQ(textCase.upper("ff8000"), "FF8000");
    // The bytes C3 AB are ë in UTF-8 and C3 8B are Ë, so whole characters must be converted, not
    // single bytes.
    EXPECT_EQ(textCase.upper("zo\xC3\xAB"), "ZO\xC3\x8B");
}

} // namespace
} // namespace tintora::platform
