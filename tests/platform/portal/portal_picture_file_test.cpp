/*
 * Checks which files removePortalPicture() deletes and which folders pictureRemovalFolders()
 * allows. The fixture sets up one allowed folder, one outside it and a start time; the tests then
 * write files that each break one condition and check both the return value and what is left on
 * disk.
 */
#include "platform/portal/portal_picture_file.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tintora::platform;

namespace {

// The removal of a portal's picture: only the file the answer named, when it
// is this user's fresh regular file inside an allowed folder.
class PortalPictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(allowed_.isValid() && outside_.isValid());
        // Canonical, with symlinks resolved; the last test compares this same form with the folder
        // derived from HOME.
        folders_ = {QFileInfo(allowed_.path()).canonicalFilePath().toStdString()};
        // Taken before any file is written, so whatever write() makes counts as fresh.
        since_ = fileClockNow();
    }

    // The file is closed when the function returns, so its bytes are written out before the path
    // is used.
    std::string write(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
        return path.toStdString();
    }

    QTemporaryDir allowed_, outside_;
    std::vector<std::string> folders_;
    timespec since_{};
};

TEST_F(PortalPictureFileTest, RemovesOnlyTheUsersFreshRegularFileInsideTheFolders) {
    QDir(allowed_.path()).mkpath("Pictures");
    const std::string fresh = write(allowed_.filePath("Pictures/Screenshot.png"));
    EXPECT_TRUE(removePortalPicture(fresh, since_, folders_));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(fresh)));

    // Older than the request: the user's own file of the same kind.
    const std::string old = write(allowed_.filePath("Screenshot-1.png"));
    // Access time, then modification time, both a minute before the request. The file was written
    // only a moment ago, so these stamps alone make it old.
    const timespec earlier[2] = {{since_.tv_sec - 60, 0}, {since_.tv_sec - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, old.c_str(), earlier, 0), 0);
    // A symlink to a fresh file, which stays, and so does the link.
    const std::string target = write(allowed_.filePath("target.png"));
    const QString link = allowed_.filePath("link.png");
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), link));
    // A folder, a file outside, and the way out through ".." or a symlinked folder.
    QDir(allowed_.path()).mkpath("folder.png");
    const std::string outside = write(outside_.filePath("out.png"));
    const QString away = allowed_.filePath("away");
    ASSERT_TRUE(QFile::link(outside_.path(), away));

    // Both temporary folders share a parent, so the path through ".." reaches the real outside
    // file, as does the one through the "away" link.
    const std::string kept[] = {
        old,
        link.toStdString(),
        allowed_.filePath("folder.png").toStdString(),
        outside,
        allowed_.filePath("../" + QFileInfo(outside_.path()).fileName() + "/out.png").toStdString(),
        (away + "/out.png").toStdString(),
        allowed_.filePath("missing.png").toStdString(),
        "relative.png",
        "",
    };
    for (const std::string& path : kept)
        EXPECT_FALSE(removePortalPicture(path, since_, folders_)) << path;
    // A false return alone would not prove that the files are still there.
    for (const std::string& path : {old, target, outside})
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;
    // exists() follows links and would only speak for the target, so the link itself is checked
    // here.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(PortalPictureFileTest, AnotherUsersFileStays) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const std::string path = write(allowed_.filePath("out.png"));
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    // The file is fresh, regular and inside an allowed folder, so its owner is the only ground for
    // keeping it.
    EXPECT_FALSE(removePortalPicture(path, since_, folders_));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(PortalPictureFileTest, TheAllowedFoldersAreTheHomeRuntimeAndTemporaryFolders) {
    const QByteArray home = qgetenv("HOME"), runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("HOME", allowed_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", "relative/run");
    const std::vector<std::string> folders = pictureRemovalFolders();
    // Put back before the checks, since the environment is shared by the whole process.
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", runtime);
    // The home folder comes first in the list, in canonical form.
    EXPECT_EQ(folders.front(), folders_.front());
    EXPECT_NE(std::find(folders.begin(), folders.end(), "/tmp"), folders.end());
    EXPECT_EQ(std::find(folders.begin(), folders.end(), "relative/run"), folders.end());
}

} // namespace
