// Ten thousand random user edits across the component boxes, the code box and
// the long value boxes of a real main window; after each one the views must
// describe one colour. The sanitizer build runs the same edits for leaks and
// memory errors, and the test main fails on any Qt warning.
#include "form1_fixture.h"
#include "support/views_agree.h"

#include <array>
#include <random>

namespace tintora {
namespace {

using EditSoak = Form1Test;

QString componentText(std::mt19937& random) {
    static const std::array<const char*, 10> odd = {"",    "abc", "-5", "1.5", "2.5",
                                                    "1e5", "007", "+",  " 12", "9e2"};
    if (random() % 4 == 0)
        return QString::fromLatin1(odd[random() % odd.size()]);
    return QString::number(random() % 300);
}

QString codeText(std::mt19937& random) {
    QString code = QStringLiteral("#%1").arg(random() % 0x1000000, 6, 16, QLatin1Char('0'));
    switch (random() % 6) {
    case 0:
        return code.toUpper();
    case 1:
        return code.left(static_cast<qsizetype>(random() % 7)); // too short to be read
    case 2:
        return code + QLatin1Char('7');
    case 3:
        code[static_cast<qsizetype>(1 + random() % 6)] = QLatin1Char('G');
        return code;
    default:
        return code;
    }
}

QString longText(std::mt19937& random) {
    switch (random() % 4) {
    case 0:
        return QStringLiteral("x%1").arg(random() % 100);
    case 1:
        return QString::number(-static_cast<int>(random() % 100000));
    default:
        return QString::number(random() % 0x1000000);
    }
}

TEST_F(EditSoak, TenThousandRandomEditsKeepTheViewsOnOneColour) {
    constexpr std::uint32_t kSeed = 20261222;
    std::mt19937 random(kSeed);
    const std::array<const char*, 3> components = {"txtRed", "txtGreen", "txtBlue"};
    bool longBoxesEdited = false;

    for (int edit = 0; edit < 10000; ++edit) {
        const std::string labelBefore = label().text();
        const std::string decimalBefore = box("txtLongDec").text();
        const unsigned where = random() % 10;
        if (where < 6) {
            enter(box(components[where % 3]), componentText(random));
        } else if (where < 8) {
            enter(codeBox(), codeText(random));
        } else {
            enter(box(where == 8 ? "txtLongDec" : "txtLongHex"), longText(random));
            longBoxesEdited = true;
            continue; // typing there changes no other view
        }
        // A new label value is copied into the decimal box, and so on into the
        // hexadecimal box, unless the decimal box held that very text already.
        if (label().text() != labelBefore && decimalBefore != label().text())
            longBoxesEdited = false;
        const std::string problem = viewsDisagreement(form, !longBoxesEdited);
        ASSERT_EQ(problem, "") << "after edit " << edit << " (seed " << kSeed << ")";
    }
    EXPECT_TRUE(beep.count == 0);
}

} // namespace
} // namespace tintora
