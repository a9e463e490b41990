#include "picker/capture_failure_text.h"

#include <gtest/gtest.h>
#include <set>

using namespace tintora::picker;
using tintora::platform::CaptureCause;
using tintora::platform::CaptureFailure;

namespace {

const CaptureCause kCauses[] = {
    CaptureCause::PermissionRefused, CaptureCause::NoPortal,
    CaptureCause::PictureNotTaken,   CaptureCause::PicturesFolderMissing,
    CaptureCause::PictureUnreadable, CaptureCause::KWinRefusedCaller,
    CaptureCause::NoAnswerInTime,
};

// Every cause has a text of its own in each place: a cause that fell through
// to another's words would blame the wrong thing.
TEST(CaptureFailureText, EachCauseIsToldInItsOwnWordsInEachPlace) {
    for (const PickPlace place : {PickPlace::Eyedropper, PickPlace::CommandLine}) {
        std::set<std::string> texts;
        for (const CaptureCause cause : kCauses) {
            const std::string text = captureCauseText({cause, "/home/u/Bilder"}, place);
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(texts.insert(text).second) << text;
            // One line on standard error; the folder only where it is the cause.
            EXPECT_EQ(text.find('\n'), std::string::npos);
            EXPECT_EQ(text.find("/home/u/Bilder") != std::string::npos,
                      cause == CaptureCause::PicturesFolderMissing)
                << text;
        }
    }
}

TEST(CaptureFailureText, TheDesktopsPickerIsNamedOnlyWhereItFollows) {
    const CaptureFailure refused{CaptureCause::PermissionRefused, {}};
    for (const PickPlace place : {PickPlace::Eyedropper, PickPlace::CommandLine}) {
        const std::string cause = captureCauseText(refused, place);
        EXPECT_EQ(captureFailureMessage(refused, place, AfterFailure::NothingPicked), cause);
        const std::string withPicker =
            captureFailureMessage(refused, place, AfterFailure::DesktopPicker);
        EXPECT_EQ(withPicker.rfind(cause, 0), 0u);
        EXPECT_NE(withPicker.find("picker"), std::string::npos) << withPicker;
    }
    // A pick from the command line has no current colour to speak of.
    EXPECT_EQ(captureFailureMessage(refused, PickPlace::CommandLine, AfterFailure::DesktopPicker)
                  .find("current colour"),
              std::string::npos);
}

} // namespace
