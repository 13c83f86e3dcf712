// The one number parser every reader uses (JSON, DOT, GraphML, GEXF): strict on its own, so
// that no reader needs checks of its own around it.

#include "exchange/exchange_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
// Each row sets two separate expectations. The value says whether the text is accepted at all, and
// the integer whether it was written as a whole number that fits 64 bits. "3" has both, while
// "5.0" has the value 5 but no integer.
struct NumberCase
{
    const char* text;
    std::optional<double> value; // nullopt: refused
    std::optional<std::int64_t> integer;
};

// GoogleTest picks this overload up by argument lookup and shows the quoted text in a failure,
// which makes blanks as in "5 " visible.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ParseNumber : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ParseNumber, readsOnlyWhatOtherToolsWrite)
{
    const NumberCase& c = GetParam();
    const auto parsed = parseNumber(c.text);
    // A mismatch has to stop the test here, because *c.value below must not be read for a text
    // that was meant to be refused.
    ASSERT_EQ(parsed.has_value(), c.value.has_value());
    if (!parsed)
        return;
    // The comparison is exact, but -0.0 equals 0, so the row "-0" does not pin the sign of zero.
    EXPECT_EQ(parsed->value, *c.value);
    EXPECT_EQ(parsed->integer, c.integer);
}

// INT64_MIN is the lowest text that still yields an integer. 9223372036854775808 is one past the
// highest, so it must come back as a double only, not clamped.
const NumberCase cases[] = {
    {"3", 3, 3},
    {"+4", 4, 4},
    {"-0", 0, 0},
    {"-9223372036854775808", -9223372036854775808.0, INT64_MIN},
    {"9223372036854775808", 9223372036854775808.0, std::nullopt}, // past 64 bits: a double
    {"-2.5", -2.5, std::nullopt},
    {"5.0", 5, std::nullopt},
    {".5", 0.5, std::nullopt},
    {"+1e3", 1000, std::nullopt},
    {"1E-2", 0.01, std::nullopt},
    {"+-5", std::nullopt, std::nullopt},
    {"-+5", std::nullopt, std::nullopt},
    {"++5", std::nullopt, std::nullopt},
    {"--5", std::nullopt, std::nullopt},
    {" 5", std::nullopt, std::nullopt},
    {"5 ", std::nullopt, std::nullopt},
    {"5\n", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"-inf", std::nullopt, std::nullopt},
    {"+infinity", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"1e400", std::nullopt, std::nullopt},
    // Below the least double: zero, as strtod and Python read it.
    {"1e-400", 0, std::nullopt},
    {"-2.5E-400", 0, std::nullopt},
    {"1e-", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1,5", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumber, ::testing::ValuesIn(cases));

TEST(ParseNumberUnderflow, aFractionOfManyZerosIsZero)
{
    // This is 1e-401, far below the least double (about 4.9e-324), so it is read as zero.
    const auto parsed = parseNumber("0." + std::string(400, '0') + "1");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->value, 0);
    // The opposite end: 1e400 exceeds the largest double (about 1.8e308) and is refused, not
    // turned into infinity.
    EXPECT_FALSE(parseNumber("1" + std::string(400, '0') + ".5").has_value());
}
} // namespace
