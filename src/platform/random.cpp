/*
 * Draws come from one shared Mersenne Twister, seeded with a constant on first use, so runs repeat
 * unless reseeded.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator()
{
    static std::mt19937 g(5489u);
    return g;
}
} // namespace

void RandSeed(std::uint32_t seed)
{
    generator().seed(seed);
}

void Randomize()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    RandSeed(static_cast<std::uint32_t>(ms.count()));
}

std::int32_t Random(std::int32_t n)
{
    // Zero would give the invalid range 0 to -1; returning here also leaves the generator's state
    // unchanged.
    if (n == 0)
        return 0;
    // Work in 64 bits so that n == INT32_MIN stays well defined.
    const std::int64_t magnitude = n > 0 ? std::int64_t{n} : -std::int64_t{n};
    // Both bounds are inclusive: n = -3 draws 0 to 2, then negates to 0 to -2.
    std::uniform_int_distribution<std::int64_t> dist(0, magnitude - 1);
    const std::int64_t v = dist(generator());
    return static_cast<std::int32_t>(n > 0 ? v : -v);
}
