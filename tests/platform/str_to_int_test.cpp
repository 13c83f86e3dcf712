#include "platform/str_to_int.h"
#include "support/model_case_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ios>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {
// A fallback no case can produce, so that "not an integer" is told apart from every value.
constexpr std::int32_t nieJeCislo = -777777;

struct Pripad
{
    std::string text;
    std::optional<std::int32_t> hodnota; // nullopt: the text is not an integer
};

void PrintTo(const Pripad& p, std::ostream* out)
{
    // Bytes outside printable ASCII in hexadecimal, so that the case stays on one line.
    *out << '"';
    for (const unsigned char c : p.text) {
        if (c >= 0x20 && c < 0x7F)
            *out << c;
        else
            *out << "<" << std::hex << std::setw(2) << std::setfill('0') << int(c) << std::dec
                 << ">";
    }
    *out << "\" -> ";
    if (p.hodnota)
        *out << *p.hodnota;
    else
        *out << "not an integer";
}

class StrToIntDefTest : public testing::TestWithParam<Pripad>
{
};

constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
} // namespace

TEST_P(StrToIntDefTest, convertsOrFallsBack)
{
    const Pripad& p = GetParam();
    EXPECT_EQ(StrToIntDef(p.text, nieJeCislo), p.hodnota.value_or(nieJeCislo))
        << "text \"" << p.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntDefTest,
    testing::Values(
        // Decimal, with the blanks, tabs and signs that may stand in front.
        Pripad{"6", 6}, Pripad{"99", 99}, Pripad{"0", 0}, Pripad{"-0", 0}, Pripad{"007", 7},
        Pripad{" 7", 7}, Pripad{"\t7", 7}, Pripad{" \t 7", 7}, Pripad{"+7", 7}, Pripad{"-5", -5},
        Pripad{"-9", -9},
        // Base prefixes.
        Pripad{"$A", 10}, Pripad{"$a", 10}, Pripad{"x9", 9}, Pripad{"X9", 9}, Pripad{"0x1F", 31},
        Pripad{"0X1f", 31}, Pripad{"&7", 7}, Pripad{"&17", 15}, Pripad{"%1", 1}, Pripad{"%101", 5},
        Pripad{"-$10", -16}, Pripad{" +x10", 16},
        // Not integers.
        Pripad{"ab", {}}, Pripad{"A", {}}, Pripad{"5 ", {}}, Pripad{"", {}}, Pripad{" ", {}},
        Pripad{"-", {}}, Pripad{"+", {}}, Pripad{"$", {}}, Pripad{"x", {}}, Pripad{"%", {}},
        Pripad{"&", {}}, Pripad{"0x", {}}, Pripad{"&8", {}}, Pripad{"%2", {}}, Pripad{"$G", {}},
        Pripad{"+-5", {}}, Pripad{"- 5", {}}, Pripad{"5-", {}}, Pripad{"1.5", {}},
        Pripad{"1e3", {}}, Pripad{"\n7", {}}, Pripad{"$$1", {}}, Pripad{"0x0x1", {}},
        Pripad{std::string("7\0", 2), {}}, Pripad{"\u00A07", {}}, // a no-break space
        // The 32-bit range and beyond.
        Pripad{"2147483647", maxInt}, Pripad{"-2147483648", minInt}, Pripad{"2147483648", {}},
        Pripad{"-2147483649", {}}, Pripad{"99999999999999999999999", {}},
        Pripad{"$7FFFFFFF", maxInt}, Pripad{"-$80000000", minInt}, Pripad{"$80000000", {}},
        Pripad{"$FFFFFFFF", {}}, Pripad{"$100000000", {}}, Pripad{"000000000000000000000042", 42}),
    [](const auto& param) { return spelledName(param.param.text); });

TEST(StrToIntDef, givesTheCallersFallback)
{
    EXPECT_EQ(StrToIntDef("ab", 1), 1);
    EXPECT_EQ(StrToIntDef("", -3), -3);
    EXPECT_EQ(StrToIntDef("12", 1), 12);
}
