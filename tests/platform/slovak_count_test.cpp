/*
 * Compares slovakCount's text with a table of numbers on both sides of each change of noun form.
 */
#include "platform/slovak_count.h"

#include <gtest/gtest.h>

#include <utility>

TEST(SlovakCount, takesTheFormOfItsNumber)
{
    // In order: the form for 1, for 2 to 4, and for the rest, 0 included.
    const SlovakNoun edges{"hranu", "hrany", "hrán"};
    // Compound numbers (21, 22, ...) take the form of many, as in "22 hrán".
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 hrán"},   {1, "1 hranu"},  {2, "2 hrany"},  {4, "4 hrany"},   {5, "5 hrán"},
        {11, "11 hrán"}, {21, "21 hrán"}, {22, "22 hrán"}, {101, "101 hrán"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(slovakCount(n, edges), text) << n;
}
