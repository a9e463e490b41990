/*
 * Checks how the command line is parsed and answered. A table of cases runs arguments through
 * parseCommandLine, and further tests pass its result to answerCommandLine with string streams in
 * place of the standard ones, or look at the pick options. The last group holds the usage text,
 * the manual page and the README against colourFormatNames(), reading the two documents from the
 * source tree, so it needs TINTORA_SOURCE_DIR to point there when the tests run.
 */
#include "app/command_line.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tintora::app {
namespace {

struct Case {
    std::vector<std::string> arguments; // after the program name
    CommandLineAction action;
    bool messenger;
    std::string errorPart; // a part of the error text, when rejected
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// The brackets show where each argument begins and ends in a failure message.
void PrintTo(const Case& c, std::ostream* os) {
    for (const auto& argument : c.arguments)
        *os << '[' << argument << "] ";
}

// The table's tests run under the name Cases/ParseCommandLine, apart from the plain
// ParseCommandLine tests below; a filter for one does not select the other.
class ParseCommandLine : public testing::TestWithParam<Case> {};

TEST_P(ParseCommandLine, ReadsTheArguments) {
    const Case& c = GetParam();
    // The parser expects the program name first, which the cases leave out.
    std::vector<std::string> arguments{"tintora"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

    const CommandLine result = parseCommandLine(arguments);

    EXPECT_EQ(result.action, c.action);
    // Checked for every action, so a case must also give the flag expected beside help, version or
    // a refusal.
    EXPECT_EQ(result.options.messenger, c.messenger);
    if (c.action == CommandLineAction::Reject)
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    else
        EXPECT_EQ(result.error, "");
}

using A = CommandLineAction;
// A value such as "offscreen" has to be consumed with its option, or it would be refused as a
// stray argument like "colours.txt". The "--messenger" after it shows that parsing then goes on.
// Tests are numbered by position, so a case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLine,
    testing::Values(
        Case{{}, A::Run, false, ""}, Case{{"--messenger"}, A::Run, true, ""},
        Case{{"--help"}, A::ShowHelp, false, ""}, Case{{"-h"}, A::ShowHelp, false, ""},
        Case{{"--version"}, A::ShowVersion, false, ""}, Case{{"-v"}, A::ShowVersion, false, ""},
        // Help wins over version; both still tell the messenger flag.
        Case{{"--version", "--help"}, A::ShowHelp, false, ""},
        Case{{"--messenger", "--version"}, A::ShowVersion, true, ""},
        // Qt's options pass with their values, in either dash form.
        Case{{"-platform", "offscreen", "--messenger"}, A::Run, true, ""},
        Case{{"--platform", "xcb", "-display", ":3", "-reverse"}, A::Run, false, ""},
        Case{{"-style=fusion", "-stylesheet", "a.qss", "-qwindowtitle", "T"}, A::Run, false, ""},
        Case{{"-qwindowgeometry", "100x100+0+0", "-name", "n", "-widgetcount"}, A::Run, false, ""},
        // Their X11 names, and xcb's own.
        Case{{"-title", "T", "-icon", "i.png", "-geometry", "+0+0"}, A::Run, false, ""},
        Case{{"-visual", "0x21", "-nograb", "--testability", "-session", "s"}, A::Run, false, ""},
        // Unknown options, stray arguments and a missing value are refused.
        Case{{"--bogus"}, A::Reject, false, "bogus"}, Case{{"-x"}, A::Reject, false, "'x'"},
        Case{{"-hv"}, A::Reject, false, "hv"}, Case{{"--messenger=yes"}, A::Reject, false, ""},
        Case{{"colours.txt"}, A::Reject, false, "colours.txt"},
        Case{{"--", "--help"}, A::Reject, false, "--help"},
        Case{{"-platform"}, A::Reject, false, "-platform"},
        // Qt would ignore these, so they are refused rather than lost.
        Case{{"--platform=offscreen"}, A::Reject, false, "-platform"},
        Case{{"-display=:1"}, A::Reject, false, "-display"}));

TEST(AnswerCommandLine, PrintsHelpAndVersionOnStandardOutput) {
    std::ostringstream out, err;
    // The returned number is the exit code: 0 after an answer, 2 for a refused line, and no value
    // when the program should go on.
    EXPECT_EQ(answerCommandLine(parseCommandLine({"tintora", "--help"}), out, err), 0);
    EXPECT_EQ(out.str(), usageText());
    EXPECT_NE(out.str().find("--messenger"), std::string::npos);

    // Empties the first answer so that the next comparison sees the version alone. The error
    // stream is not emptied, so its check at the end covers both calls.
    out.str("");
    EXPECT_EQ(answerCommandLine(parseCommandLine({"tintora", "--version"}), out, err), 0);
    // The literals are joined at compile time, which requires TINTORA_VERSION to be a string
    // literal.
    EXPECT_EQ(out.str(), "tintora " TINTORA_VERSION "\n");
    EXPECT_EQ(err.str(), "");
}

TEST(AnswerCommandLine, PrintsOneLineOnStandardErrorForABadLine) {
    // Both pairs deduce to pointers to characters, so they share one type although the literals
    // differ in length, as the braced list requires.
    for (const auto& [argument, line] :
         {std::pair{"--bogus", "tintora: Unknown option 'bogus'. Try 'tintora --help'.\n"},
          std::pair{"--copy", "tintora: --copy needs --pick. Try 'tintora --help'.\n"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(answerCommandLine(parseCommandLine({"tintora", argument}), out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), line);
    }
}

TEST(AnswerCommandLine, LetsTheProgramGoOnOtherwise) {
    std::ostringstream out, err;
    EXPECT_EQ(answerCommandLine(parseCommandLine({"tintora", "--messenger"}), out, err),
              std::nullopt);
    // The joined text is empty only when neither stream was written to.
    EXPECT_EQ(out.str() + err.str(), "");
}

TEST(ParseCommandLine, ReadsAPickWithItsFormatAndCopy) {
    // With "--pick" alone, the format falls back to Html and the other two switches stay off.
    const Options plain = parseCommandLine({"tintora", "--pick"}).options;
    EXPECT_TRUE(plain.pick);
    EXPECT_EQ(plain.format, ColourFormat::Html);
    EXPECT_FALSE(plain.copy);
    EXPECT_FALSE(plain.notify);

    // "--copy" and "--format" stand before the "--pick" they need, so that rule can be judged only
    // once the whole line has been read.
    const CommandLine full =
        parseCommandLine({"tintora", "--copy", "--format", "long-hex", "--pick", "-platform", "xcb",
                          "-display", ":7", "--notify"});
    EXPECT_EQ(full.action, CommandLineAction::Run);
    EXPECT_TRUE(full.options.pick);
    EXPECT_TRUE(full.options.copy);
    EXPECT_TRUE(full.options.notify);
    EXPECT_EQ(full.options.format, ColourFormat::LongHex);
    // The display a pick checks before Qt starts.
    EXPECT_EQ(full.options.platform, "xcb");
    EXPECT_EQ(full.options.display, ":7");
}

TEST(ParseCommandLine, RefusesPickOptionsThatDoNotFit) {
    // Each row pairs the arguments with a part of the expected error. The first three lack
    // "--pick", the next two have a bad or missing format, and the last mixes two modes.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--format", "hex"}, "--format needs --pick"},
        {{"--copy"}, "--copy needs --pick"},
        {{"--notify"}, "--notify needs --pick"},
        {{"--pick", "--format", "HTML"}, "Unknown format 'HTML'"},
        {{"--pick", "--format"}, "format"},
        {{"--pick", "--messenger"}, "cannot be used together"},
    };
    for (const auto& [arguments, errorPart] : refused) {
        std::vector<std::string> line{"tintora"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        const CommandLine result = parseCommandLine(line);
        EXPECT_EQ(result.action, CommandLineAction::Reject) << line.back();
        EXPECT_NE(result.error.find(errorPart), std::string::npos) << result.error;
    }
    // Help and version still answer, whatever else the line holds.
    EXPECT_EQ(parseCommandLine({"tintora", "--copy", "--help"}).action,
              CommandLineAction::ShowHelp);
}

// A file that cannot be opened gives an empty text rather than an error; the test below catches
// that through its checks for empty entries.
std::string fileText(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The part of text from the first line that starts with start to the next
// line that starts with end.
std::string entry(const std::string& text, const std::string& start, const std::string& end) {
    // The newline in front ties the match to the start of a line, so an entry on the very first
    // line of the text is not found.
    const auto from = text.find('\n' + start);
    if (from == std::string::npos)
        return {};
    // The search starts one past the entry's own newline. For the README both start and end begin
    // with "|", so searching from the same place would match the entry itself and give nothing.
    // Without a later end line, substr runs to the end of the text.
    return text.substr(from, text.find('\n' + end, from + 1) - from);
}

// The usage, the manual page and the README describe --format from the one
// list of formats; a format added to it shows where the documents lag.
TEST(FormatNames, TheUsageTheManualPageAndTheReadmeNameEveryFormat) {
    const std::string usage = usageText();
    const std::string manual =
        entry(fileText(TINTORA_SOURCE_DIR "/data/tintora.1.in"), ".BI \\-\\-format", ".TP");
    const std::string readme =
        entry(fileText(TINTORA_SOURCE_DIR "/README.md"), "| `--format FORMAT` |", "|");
    // Stops here when a document or its entry is missing, instead of reporting each format as
    // absent.
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(readme.empty());
    for (const ColourFormatName& format : colourFormatNames()) {
        const std::string name(format.name);
        // The manual page writes a hyphen as "\-", so "long-hex" is looked for as "long\-hex".
        std::string roffName;
        for (const char c : name)
            roffName += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(usage.find(name + " (" + std::string(format.shape)), std::string::npos) << name;
        // The name must fill its whole line here, and stand between backquotes in the README, so a
        // name that is only part of a longer one does not count.
        EXPECT_NE(manual.find("\n.B " + roffName + '\n'), std::string::npos) << name;
        EXPECT_NE(readme.find('`' + name + '`'), std::string::npos) << name;
    }
    // Keeps each usage line within 79 characters, so that it fits an 80-column terminal.
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
}

// Even the program name is absent here, so the parser must not count on a first element.
TEST(ParseCommandLine, ToleratesAnEmptyArgumentList) {
    EXPECT_EQ(parseCommandLine({}).action, CommandLineAction::Run);
}

} // namespace
} // namespace tintora::app
