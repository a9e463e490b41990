#pragma once

#include <functional>

#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace tintora::testing {

// Runs `act` on Qt's font dialog once it is open and modal.
inline void whenFontDialogOpens(std::function<void(QFontDialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

// The dialog's size field: the one its "Size" label names.
inline QLineEdit* fontSizeField(QFontDialog& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().remove(QLatin1Char('&')) == QLatin1String("Size"))
            return qobject_cast<QLineEdit*>(label->buddy());
    }
    return nullptr;
}

inline QLineEdit* fontSample(QFontDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
}

// Replaces the size field's text key by key, as a user types it, and lets the
// dialog settle.
inline void typeFontSize(QFontDialog& dialog, const QString& size) {
    QLineEdit* field = fontSizeField(dialog);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, size);
    QApplication::processEvents();
}

} // namespace tintora::testing
