#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QObject>

// The test main turns Qt's warnings about misuse into test failures.
TEST(QtWarnings, FailedConnectFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            QObject sender;
            QObject::connect(&sender, SIGNAL(noSuchSignal()), &sender, SLOT(deleteLater()));
        },
        "QObject::connect");
}
