/*
 * Checks which values Random gives for positive, zero, negative and extreme bounds, and that
 * RandSeed makes its results repeatable. The generator's state is shared by all calls, so each
 * test seeds it before drawing and does not depend on the tests run before it.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {
// Continues from wherever the generator stands; the caller seeds it.
std::set<std::int32_t> draws(std::int32_t n, int times)
{
    std::set<std::int32_t> seen;
    for (int i = 0; i < times; ++i)
        seen.insert(Random(n));
    return seen;
}

std::set<std::int32_t> range(std::int32_t from, std::int32_t to)
{
    std::set<std::int32_t> out;
    for (std::int32_t v = from; v <= to; ++v)
        out.insert(v);
    return out;
}

std::vector<std::int32_t> sequence(std::uint32_t seed, std::int32_t n, int length)
{
    RandSeed(seed);
    std::vector<std::int32_t> out;
    for (int i = 0; i < length; ++i)
        out.push_back(Random(n));
    return out;
}
} // namespace

TEST(Random, positiveBoundCoversZeroToBelowBound)
{
    RandSeed(11);
    // Comparing whole sets demands that every value turns up as well as that none lies outside;
    // 2000 draws leave ample room even for 17 values.
    for (std::int32_t n : {1, 2, 9, 10, 17})
        EXPECT_EQ(draws(n, 2000), range(0, n - 1)) << "n = " << n;
}

TEST(Random, zeroBoundGivesZero)
{
    RandSeed(12);
    EXPECT_EQ(draws(0, 200), (std::set<std::int32_t>{0}));
}

TEST(Random, negativeBoundCoversBoundPlusOneToZero)
{
    RandSeed(13);
    // The bound itself is excluded on this side too: -5 gives -4 to 0, and -1 leaves only 0.
    for (std::int32_t n : {-1, -2, -5, -19})
        EXPECT_EQ(draws(n, 2000), range(n + 1, 0)) << "n = " << n;
}

TEST(Random, extremeBoundsStayInRange)
{
    RandSeed(14);
    constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t up = Random(maxInt);
        EXPECT_GE(up, 0);
        EXPECT_LT(up, maxInt);
        const std::int32_t down = Random(minInt);
        EXPECT_GT(down, minInt);
        EXPECT_LE(down, 0);
    }
}

TEST(Random, reseedingRepeatsTheSequence)
{
    const auto first = sequence(2024, 1000, 100);
    EXPECT_EQ(sequence(2024, 1000, 100), first);
    EXPECT_NE(sequence(2025, 1000, 100), first);
    // Seeding in between restarts the sequence, wherever it stood.
    RandSeed(2024);
    // The results are ignored; the draws only move the generator on from its seeded state.
    Random(5);
    Random(7);
    EXPECT_EQ(sequence(2024, 1000, 100), first);
}
