// The progress line fits the terminal by columns, not characters: East Asian characters take
// two columns each, so a name of them loses more of its beginning.

#include "cli/progress_line.h"

#include <gtest/gtest.h>

namespace {
TEST(ProgressLine, wideCharactersCountTwoColumns)
{
    std::string wide;
    for (int i = 0; i < 20; ++i)
        wide += "圖"; // U+5716, two columns
    const ProgressState reading{ProgressStep::Reading, wide + ".dot", 100, 42};
    // "rhk31-graf: čítam „" takes 19 columns and "“… 42 %" 7: of the 29 a 30-column terminal
    // gives, the name keeps 3, the ellipsis and "ot".
    EXPECT_EQ(progressLine(reading, 0, 30), "rhk31-graf: čítam „…ot“… 42 %");
    EXPECT_EQ(progressLine(reading, 0, 34), "rhk31-graf: čítam „…圖.dot“… 42 %");
    // One column short of the next wide character: it does not fit, nothing is cut in half.
    EXPECT_EQ(progressLine(reading, 0, 35), "rhk31-graf: čítam „…圖.dot“… 42 %");
    EXPECT_EQ(progressLine(reading, 0, 36), "rhk31-graf: čítam „…圖圖.dot“… 42 %");
    // Room enough: the whole name.
    EXPECT_EQ(progressLine(reading, 0, 80), "rhk31-graf: čítam „" + wide + ".dot“… 42 %");
}
} // namespace
