#include "platform/seeded_hash.h"

#include <random>

namespace {
std::uint64_t runSeed()
{
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    }();
    return seed;
}
} // namespace

std::size_t SeededIntegerHash::operator()(std::int64_t value) const noexcept
{
    // SplitMix64's finalizer: every bit of the key moves every bit of the hash.
    std::uint64_t x = static_cast<std::uint64_t>(value) + runSeed();
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::size_t>(x ^ (x >> 31));
}
