/*
 * Samples Random under fixed seeds and checks which values it can return, at small bounds and at
 * the limits of the type, and that a seed fixes the sequence. The draws share one generator state,
 * so each test seeds first and repeats the same run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {
// Keeps distinct values only, so comparing with range() shows both a missing value and one out of
// bounds.
std::set<std::int32_t> draws(std::int32_t n, int times)
{
    std::set<std::int32_t> seen;
    for (int i = 0; i < times; ++i)
        seen.insert(Random(n));
    return seen;
}

// Both ends are included; to must stay below the type's maximum, or ++v would overflow.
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
    std::vector<std::int32_t> out(static_cast<std::size_t>(length));
    for (std::int32_t& r : out)
        r = Random(n);
    return out;
}
} // namespace

// A positive bound n gives 0 .. n - 1, zero gives 0, a negative n gives n + 1 .. 0; enough
// draws meet every value of the small ranges.
TEST(Random, eachBoundCoversExactlyItsRange)
{
    struct Case
    {
        std::int32_t n, from, to;
    };
    RandSeed(11);
    for (const Case c :
         {Case{1, 0, 0}, Case{2, 0, 1}, Case{9, 0, 8}, Case{10, 0, 9}, Case{17, 0, 16},
          Case{0, 0, 0}, Case{-1, 0, 0}, Case{-2, -1, 0}, Case{-5, -4, 0}, Case{-19, -18, 0}})
        EXPECT_EQ(draws(c.n, 2000), range(c.from, c.to)) << "n = " << c.n;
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
        // The lowest bound has no positive counterpart in 32 bits, so negating it would overflow;
        // the results run from minInt + 1 to 0.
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
    Random(5);
    Random(7);
    EXPECT_EQ(sequence(2024, 1000, 100), first);
}
