#include "support/qt_warnings.h"

#include <atomic>
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace tintora::test {

namespace {

QtMessageHandler printingHandler = nullptr;
std::atomic<int> warningsOutsideTests{0};

// Notices of the test platform itself, not of misuse by the code under test:
// Qt's offscreen platform lacks some window-system operations (size hints,
// raise(), keyboard and pointer grabs) and says so in this form each time one
// is asked for.
bool isPlatformNotice(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support "));
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (printingHandler != nullptr)
        printingHandler(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg || isPlatformNotice(message))
        return;
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    else
        ++warningsOutsideTests;
}

} // namespace

void failTestsOnQtWarnings() {
    printingHandler = qInstallMessageHandler(failOnWarning);
}

int qtWarningsOutsideTests() {
    return warningsOutsideTests;
}

} // namespace tintora::test
