// Ids chosen to share one bucket of a table hashed by their value stay spread out.

#include "platform/seeded_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>

namespace {
TEST(SeededIntegerHash, multiplesOfTheTablesSizeSpreadOverItsBuckets)
{
    constexpr std::int64_t count = 100000;
    std::unordered_map<std::int64_t, int, SeededIntegerHash> table;
    table.reserve(count);
    // With the integer as its own hash each of these would be in bucket 0.
    const auto step = static_cast<std::int64_t>(table.bucket_count());
    for (std::int64_t i = 0; i < count; ++i)
        table.emplace(i * step, 0);
    std::size_t fullest = 0;
    for (std::size_t b = 0; b < table.bucket_count(); ++b)
        fullest = std::max(fullest, table.bucket_size(b));
    EXPECT_LE(fullest, 16u);
}
} // namespace
