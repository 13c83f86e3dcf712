/*
 * Checks a table that turns a vertex's address into its position in the graph, counted from 1,
 * with 0 for an address that is not in it. Each Layout gives a list of made-up addresses; the test
 * builds PozicieVrcholov from them, looks up every one and then tries addresses around them. The
 * layouts also state whether podlaAdries should report that positions are worked out from the
 * addresses alone, which depends on how regularly these lie.
 */
#include "model/vertex_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
// Addresses only: the table never reads what they point to.
const TPolozka* at(std::uintptr_t address)
{
    return reinterpret_cast<const TPolozka*>(address);
}

std::vector<std::uintptr_t> run(std::uintptr_t start, std::uintptr_t step, int count)
{
    std::vector<std::uintptr_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(start + step * static_cast<std::uintptr_t>(i));
    return out;
}

std::vector<std::uintptr_t> operator+(std::vector<std::uintptr_t> a,
                                      const std::vector<std::uintptr_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Distinct multiples of 16 in the order they were drawn, so neighbours in the list are not
// neighbours in memory. The fixed seed gives the same addresses at every run.
std::vector<std::uintptr_t> scattered(int count)
{
    std::mt19937_64 random(7);
    std::set<std::uintptr_t> taken;
    std::vector<std::uintptr_t> out;
    while (static_cast<int>(out.size()) < count) {
        const std::uintptr_t a = 0x10000 + (random() % 1'000'000) * 16;
        // A repeated address is skipped, since it would need two positions at once.
        if (taken.insert(a).second)
            out.push_back(a);
    }
    return out;
}

struct Layout
{
    const char* name;
    std::vector<std::uintptr_t> addresses; // in the graph's order
    bool byAddress;                        // positions worked out without the table
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

class VertexPositions : public ::testing::TestWithParam<Layout>
{
};

TEST_P(VertexPositions, findsEveryVertexAndNothingElse)
{
    const Layout& layout = GetParam();
    std::vector<const TPolozka*> vertices;
    for (const std::uintptr_t a : layout.addresses)
        vertices.push_back(at(a));
    const PozicieVrcholov positions(vertices);
    EXPECT_EQ(positions.podlaAdries(), layout.byAddress);

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The call before each search mirrors a prepared lookup; the searches further down do
        // without it, and najdi must answer those correctly as well.
        positions.pripravNajdenie(vertices[i]);
        ASSERT_EQ(positions.najdi(vertices[i]), static_cast<std::int32_t>(i + 1))
            << "vertex " << i + 1 << " at " << std::hex << layout.addresses[i];
    }
    // Addresses beside, between and beyond the vertices belong to none of them.
    const std::set<std::uintptr_t> members(layout.addresses.begin(), layout.addresses.end());
    // Some of these neighbours may be vertices themselves: scattered addresses are multiples of
    // 16, so one of them can lie exactly 4096 further on. Such addresses are left out. Subtracting
    // from a low address such as 0x50 wraps round, which is well defined for unsigned numbers.
    for (const std::uintptr_t a : layout.addresses) {
        for (const std::uintptr_t other : {a - 8, a + 8, a - 1, a + 1, a + 4096, a - 4096}) {
            if (members.count(other) == 0) {
                ASSERT_EQ(positions.najdi(at(other)), 0) << std::hex << other;
            }
        }
    }
    EXPECT_EQ(positions.najdi(at(1)), 0);
    // The last multiple of 16 in the address range, for a search far above every vertex.
    EXPECT_EQ(positions.najdi(at(~std::uintptr_t{0} - 15)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, VertexPositions,
    ::testing::Values(
        Layout{"none", {}, true}, Layout{"one", {0x5000}, true},
        Layout{"evenlySpaced", run(0x100000, 80, 1000), true},
        // Broken by other allocations, later blocks lower in memory, a lone vertex between.
        Layout{"runsInAnyOrder",
               run(0x900000, 80, 300) + run(0x100000, 48, 200) + std::vector<std::uintptr_t>{0x50} +
                   run(0x500000, 80, 300),
               true},
        Layout{"fallingAddresses", run(0x200000, 16, 50) + run(0x100000, 16, 50), true},
        // Two runs whose spans overlap: an address between could be either's.
        Layout{"interleaved", run(0x100000, 160, 100) + run(0x100050, 160, 100), false},
        Layout{"scattered", scattered(20000), false}),
    [](const auto& layout) { return std::string(layout.param.name); });
} // namespace
