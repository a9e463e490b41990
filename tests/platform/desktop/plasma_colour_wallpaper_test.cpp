#include "platform/desktop/plasma_colour_wallpaper.h"
#include "support/private_session_bus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

namespace tintora::platform {
namespace {

// Stands in for plasmashell's scripting call on a private bus, in a thread of
// its own, because the call it answers blocks the test's thread. It records
// each script and answers as the real one does, or with an error.
class FakePlasmaShell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")
public:
    QStringList scripts() {
        QMutexLocker lock(&mutex_);
        return scripts_;
    }
    void failNext() {
        QMutexLocker lock(&mutex_);
        fail_ = true;
    }

public slots:
    QString evaluateScript(const QString& script) {
        QMutexLocker lock(&mutex_);
        scripts_.append(script);
        // The script is recorded before this check, so a call that fails still counts in
        // scripts(). The flag clears itself, so one failNext() spoils a single call.
        if (fail_) {
            fail_ = false;
            sendErrorReply(QDBusError::Failed, QStringLiteral("Error: the script failed"));
        }
        // After sendErrorReply() Qt ignores this value; otherwise the empty string is the
        // successful answer.
        return {};
    }

private:
    // Guards scripts_ and fail_, which the test's thread and the shell's thread both use.
    QMutex mutex_;
    QStringList scripts_;
    bool fail_ = false;
};

class PlasmaColourWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isRunning());
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("tintora-test-client")));
        ASSERT_TRUE(client->isConnected());
    }
    void TearDown() override {
        // Qt closes a named connection only once the last QDBusConnection handle to it is gone, so
        // the handle goes before the name is disconnected.
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("tintora-test-client"));
        // The thread runs only in tests that called startShell(). It must have finished before the
        // members are destroyed, because destroying a running QThread aborts the program.
        if (shellThread.isRunning()) {
            QDBusConnection::disconnectFromBus(QStringLiteral("tintora-fake-plasmashell"));
            shellThread.quit();
            shellThread.wait();
        }
    }

    void startShell() {
        // Slots run in the thread the object lives in. Left in the test's thread, evaluateScript()
        // could not run while that thread is blocked waiting for its reply.
        shell.moveToThread(&shellThread);
        shellThread.start();
        QDBusConnection service = QDBusConnection::connectToBus(
            bus.address(), QStringLiteral("tintora-fake-plasmashell"));
        // The object is registered before the service name, so whoever sees the name can already
        // reach the object.
        ASSERT_TRUE(service.registerObject(QStringLiteral("/PlasmaShell"), &shell,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.kde.plasmashell")));
    }

    testing::PrivateSessionBus bus;
    std::unique_ptr<QDBusConnection> client;
    FakePlasmaShell shell;
    QThread shellThread;
};

TEST_F(PlasmaColourWallpaperTest, AsksPlasmaToRecolourOnlyPlainColourDesktops) {
    startShell();
    PlasmaColourWallpaper colour(*client);
    // Red is the low byte: 0x12 is red, 0x34 green and 0x56 blue, which gives #123456.
    colour.setBackgroundColour(0x563412);

    const QStringList scripts = shell.scripts();
    ASSERT_EQ(scripts.size(), 1);
    EXPECT_EQ(scripts[0], PlasmaColourWallpaper::scriptFor("#123456"));
    EXPECT_TRUE(scripts[0].contains(QStringLiteral("d.writeConfig('Color', '#123456')")));
    // The write sits inside the test for the colour plugin; nothing switches
    // a picture wallpaper to it.
    const qsizetype check =
        scripts[0].indexOf(QStringLiteral("if (d.wallpaperPlugin == 'org.kde.color')"));
    // indexOf() returns -1 for missing text, which would pass the order check below by itself.
    EXPECT_GE(check, 0);
    EXPECT_LT(check, scripts[0].indexOf(QStringLiteral("writeConfig")));
    // The pattern matches a single equals sign, an assignment, but not the == of the comparison.
    EXPECT_FALSE(
        scripts[0].contains(QRegularExpression(QStringLiteral("wallpaperPlugin\\s*=[^=]"))));
}

TEST_F(PlasmaColourWallpaperTest, ReportsRefusalsAndSendsNoBadColour) {
    PlasmaColourWallpaper colour(*client);
    EXPECT_FALSE(colour.setColourCode("#123456")) << "no plasmashell on the bus";

    startShell();
    shell.failNext();
    EXPECT_FALSE(colour.setColourCode("#123456")) << "an error reply";
    // An empty code, a digit that is not hexadecimal, a code followed by text that would end the
    // script's quoted string, and a code in quotes of its own.
    for (const char* bad : {"", "#12345g", "#123456'); x('", "'#123456'"}) {
        EXPECT_FALSE(colour.setColourCode(bad)) << bad;
    }
    // The one script is from the call answered with an error; the call before startShell() reached
    // nobody, and the bad codes were not sent.
    EXPECT_EQ(shell.scripts().size(), 1);
    EXPECT_TRUE(colour.setColourCode("#123456"));
    EXPECT_EQ(shell.scripts().size(), 2);
}

} // namespace
} // namespace tintora::platform

#include "plasma_colour_wallpaper_test.moc"
