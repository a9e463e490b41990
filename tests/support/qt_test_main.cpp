#include "support/qt_warnings.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include <QApplication>

namespace {

// A folder of the run's own, removed when the run ends, however its tests
// left it. It is the run's temporary folder, so that what the tests and the
// programs they start put there goes with it; and, where the session has no
// runtime folder (as under CI), that too, since Qt warns without one and the
// warning would count as one of the tests.
class RunFolder {
public:
    RunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintora-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        path_ = pattern;
        setenv("TMPDIR", path_.c_str(), 1);
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr)
            setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~RunFolder() {
        if (path_.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    std::string path_;
};

// The tests compare texts in English, whatever language the tester's
// session speaks: no LANGUAGE, and an English locale of messages that every
// system has.
void speakEnglish() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    setenv("LANG", "C.UTF-8", 1);
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    speakEnglish();
    const RunFolder runFolder;
    tintora::test::failTestsOnQtWarnings();
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (tintora::test::qtWarningsOutsideTests() > 0)
        result = 1;
    return result;
}
