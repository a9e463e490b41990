/*
 * Checks that trimSpaces strips only the space character, and only at the ends: " \n " gives "\n",
 * and text of spaces alone becomes empty.
 */
#include "registry/trim_spaces.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(TrimSpaces, RemovesOnlySpacesAtBothEnds) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    for (const Case& c : {Case{"", ""}, Case{"   ", ""}, Case{" a b ", "a b"}, Case{"ab", "ab"},
                          Case{"\ta\t", "\ta\t"}, Case{" \n ", "\n"}})
        EXPECT_EQ(trimSpaces(c.text), c.trimmed) << '"' << c.text << '"';
}

} // namespace
} // namespace tintora
