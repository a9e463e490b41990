#include "support/qt_warnings.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include <QApplication>

namespace {

// Qt warns when the session has no runtime directory, as under CI; a private
// one for the run keeps that notice from counting as a warning of the tests.
std::string makeRuntimeDirectoryIfMissing() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
        return {};
    std::string pattern = (std::filesystem::temp_directory_path() / "tintora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string ownRuntimeDirectory = makeRuntimeDirectoryIfMissing();
    tintora::test::failTestsOnQtWarnings();
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (tintora::test::qtWarningsOutsideTests() > 0)
        result = 1;
    if (!ownRuntimeDirectory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownRuntimeDirectory, ignored);
    }
    return result;
}
