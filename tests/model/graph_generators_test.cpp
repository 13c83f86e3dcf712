/*
 * Checks the graphs that TGraf generates at random, without edges or as a square grid, along with
 * the single steps that append one random vertex or pick one target. Some tests assert ranges and
 * structure over several seeds and sizes. Others replay: they seed, build the graph, seed again
 * with the same number and repeat the draws by hand in the expected order. The random state is
 * shared by the test and the code it calls, so one extra, missing or swapped draw shifts every
 * later value in a replay. Vertex positions are drawn before edges and weights, which lets a
 * replay check coordinates first and carry on with the edges.
 */
#include "model/graph.h"

#include "platform/random.h"
#include "support/model_case_names.h"
#include "support/model_graph_walk.h"
#include "support/model_recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {
// The state a generator must leave behind: nothing selected, no drag under way, and the name
// display set to `mena`, which the callers pass as true for random and edgeless graphs and false
// for grids.
void expectFreshFields(const TGraf& g, const Canvas& platno, bool mena)
{
    EXPECT_EQ(g.Oznaceny, nullptr);
    EXPECT_FALSE(g.Tahanie);
    EXPECT_EQ(g.ZobrazNazvy, mena);
    // Compares addresses: the graph refers to the caller's canvas, so the tests declare the canvas
    // before the graph and it is destroyed after it.
    EXPECT_EQ(g.Platno, &platno);
}

struct NahodnyPripad
{
    // Vertex count, then canvas width and height in pixels.
    std::int32_t n, w, h;
    std::uint32_t seed;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of its type.
void PrintTo(const NahodnyPripad& p, std::ostream* out)
{
    *out << p.n << " vertices on " << p.w << " x " << p.h << ", seed " << p.seed;
}

class RandomGraphTest : public testing::TestWithParam<NahodnyPripad>
{
};
} // namespace

TEST_P(RandomGraphTest, keepsEveryInvariant)
{
    const NahodnyPripad& p = GetParam();
    RecordingCanvas platno(p.w, p.h);
    RandSeed(p.seed);
    const auto g = TGraf::CreateNahodny(p.n, &platno);

    expectFreshFields(*g, platno, true);
    EXPECT_TRUE(platno.ops().empty()) << "generators draw nothing";
    const auto vsetky = vrcholy(*g);
    // Stops the test here on a wrong count, since the loop below numbers the names by list
    // position.
    ASSERT_EQ(static_cast<std::int32_t>(vsetky.size()), p.n);
    EXPECT_EQ(g->PocetVrcholov, p.n);
    for (std::size_t i = 0; i < vsetky.size(); ++i) {
        const TVrchol* v = vsetky[i];
        EXPECT_EQ(v->Nazov, "Vrchol" + std::to_string(i + 1));
        EXPECT_GE(v->X, 10);
        // The largest draw of Random(w - 20) is w - 21, and the margin of 10 makes it w - 11: on a
        // width of 706, x runs from 10 to 695.
        EXPECT_LE(v->X, p.w - 11);
        EXPECT_GE(v->Y, 10);
        EXPECT_LE(v->Y, p.h - 11);
        // Collects the targets of one vertex; `insert` reports false in `second` when a target is
        // already there, which exposes a duplicate edge.
        std::set<const TVrchol*> ciele;
        for (const auto& [ciel, vaha] : hrany(v)) {
            EXPECT_NE(ciel, v) << "no self-loop";
            EXPECT_TRUE(ciele.insert(ciel).second) << "no repeated target";
            // Positions count from 1, so 0 means the vertex is not in this graph.
            EXPECT_NE(g->IndexVrchola(ciel), 0) << "targets are vertices of the graph";
            EXPECT_GE(vaha, 1);
            EXPECT_LE(vaha, 9);
        }
        EXPECT_LE(static_cast<std::int32_t>(ciele.size()), p.n - 1);
    }
}

// The tight cases matter most: on 21 x 21 the range shrinks to the single value 10, so 99 vertices
// share one point, and a height of 25 leaves y only 10 to 14.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RandomGraphTest,
    testing::Values(NahodnyPripad{2, 706, 493, 1}, NahodnyPripad{3, 706, 493, 2},
                    NahodnyPripad{10, 706, 493, 3}, NahodnyPripad{99, 706, 493, 4},
                    NahodnyPripad{99, 21, 21, 5}, NahodnyPripad{40, 300, 25, 6}),
    PrintedName());

TEST(RandomGraph, edgeCountsSpanZeroToAllOthers)
{
    // k is drawn below n: over many vertices both ends of 0 .. n-1 occur.
    RecordingCanvas platno(706, 493);
    // The fixed seed keeps the outcome repeatable; 20 graphs of 4 vertices give 80 edge counts,
    // ample for the four possible values.
    RandSeed(77);
    std::set<std::size_t> pocty;
    for (int opakovanie = 0; opakovanie < 20; ++opakovanie) {
        const auto g = TGraf::CreateNahodny(4, &platno);
        for (const TVrchol* v : vrcholy(*g))
            pocty.insert(hrany(v).size());
    }
    EXPECT_EQ(pocty, (std::set<std::size_t>{0, 1, 2, 3}));
}

// With n = 1 the edge count is drawn below 1 and is therefore 0, so no target is looked for where
// none could exist. Counts of 0 and below must give an empty list, not an error.
TEST(RandomGraph, oneVertexHasNoEdgeAndFewerThanOneGiveNone)
{
    RecordingCanvas platno(706, 493);
    RandSeed(8);
    const auto jeden = TGraf::CreateNahodny(1, &platno);
    ASSERT_EQ(jeden->PocetVrcholov, 1);
    EXPECT_EQ(jeden->DajVrchol(1)->Nazov, "Vrchol1");
    EXPECT_EQ(jeden->DajVrchol(1)->Hrany, nullptr);

    for (std::int32_t n : {0, -3}) {
        const auto prazdny = TGraf::CreateNahodny(n, &platno);
        EXPECT_EQ(prazdny->PocetVrcholov, 0);
        EXPECT_EQ(prazdny->Vrcholy, nullptr);
        const auto bezHran = TGraf::CreateBezHran(n, &platno);
        EXPECT_EQ(bezHran->Vrcholy, nullptr);
    }
}

TEST(RandomGraph, twoVerticesHaveAtMostTheEdgeToEachOther)
{
    RecordingCanvas platno(706, 493);
    RandSeed(9);
    std::set<std::size_t> pocty;
    for (int opakovanie = 0; opakovanie < 30; ++opakovanie) {
        const auto g = TGraf::CreateNahodny(2, &platno);
        TVrchol *a = g->DajVrchol(1), *b = g->DajVrchol(2);
        // Looks at the pair from both sides, because an edge belongs to its source vertex and a to
        // b says nothing about b to a.
        for (const auto& [z, k] : {std::pair{a, b}, std::pair{b, a}}) {
            const Hrany h = hrany(z);
            ASSERT_LE(h.size(), 1u);
            pocty.insert(h.size());
            if (!h.empty()) {
                EXPECT_EQ(h[0].first, k);
                EXPECT_GE(h[0].second, 1);
                EXPECT_LE(h[0].second, 9);
            }
        }
    }
    // Gathered over all 30 graphs: both having the edge and lacking it must have occurred.
    EXPECT_EQ(pocty, (std::set<std::size_t>{0, 1}));
}

namespace {
struct Rozmiestnenie
{
    std::int32_t x, y;
    // Lets EXPECT_EQ compare whole vectors of positions.
    friend bool operator==(const Rozmiestnenie&, const Rozmiestnenie&) = default;
};

// Positions in list order, which is the order the replayed draws are compared in.
std::vector<Rozmiestnenie> polohy(const TGraf& g)
{
    std::vector<Rozmiestnenie> out;
    for (const TVrchol* v : vrcholy(g))
        out.push_back({v->X, v->Y});
    return out;
}

// Replays the placement's draws: per vertex y first, then x.
std::vector<Rozmiestnenie> ocakavanePolohy(std::int32_t n, std::int32_t w, std::int32_t h)
{
    // The caller must have just restored the seed. Each vertex uses up two draws, so afterwards
    // the generator stands at the first draw that follows the placement.
    std::vector<Rozmiestnenie> out;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t y = Random(h - 20) + 10;
        const std::int32_t x = Random(w - 20) + 10;
        out.push_back({x, y});
    }
    return out;
}
} // namespace

TEST(RandomGraph, drawsComeInTheirOrder)
{
    constexpr std::int32_t n = 6, w = 500, h = 400;
    RecordingCanvas platno(w, h);
    RandSeed(31337);
    const auto g = TGraf::CreateNahodny(n, &platno);

    RandSeed(31337);
    // This call also moves the generator past the 2 * n placement draws; the loop below depends on
    // it and must not be preceded by another reseed.
    EXPECT_EQ(polohy(*g), ocakavanePolohy(n, w, h));
    // Per vertex: its k, then for each edge the target draws (repeated while the target is
    // the vertex itself or already taken) followed by the weight.
    for (std::int32_t p = 1; p <= n; ++p) {
        const std::int32_t k = Random(n);
        std::vector<std::int32_t> ciele;
        std::vector<std::int32_t> vahy;
        for (std::int32_t j = 0; j < k; ++j) {
            std::int32_t t;
            // Rejected draws count too, as they advance the generator. For p = 1 a draw of 0 gives
            // t = 1, the vertex itself, and another number is taken. The loop ends because k is at
            // most n - 1, so an unused target is left for each edge.
            do
                t = Random(n) + 1;
            while (t == p || std::find(ciele.begin(), ciele.end(), t) != ciele.end());
            ciele.push_back(t);
            vahy.push_back(Random(9) + 1);
        }
        const TVrchol* v = g->DajVrchol(p);
        // Compares sequences, not sets: edges must stand in the list in the order they were drawn.
        EXPECT_EQ(cielePozicie(*g, v), ciele) << "vertex " << p;
        std::vector<std::int32_t> skutocneVahy;
        for (const auto& hrana : hrany(v))
            skutocneVahy.push_back(hrana.second);
        EXPECT_EQ(skutocneVahy, vahy) << "vertex " << p;
    }
}

TEST(EdgelessGraph, placesNamedVerticesWithoutEdges)
{
    constexpr std::int32_t w = 706, h = 493;
    RecordingCanvas platno(w, h);
    RandSeed(55);
    const auto g = TGraf::CreateBezHran(5, &platno);
    expectFreshFields(*g, platno, true);
    EXPECT_TRUE(platno.ops().empty());
    ASSERT_EQ(g->PocetVrcholov, 5);
    const auto vsetky = vrcholy(*g);
    ASSERT_EQ(vsetky.size(), 5u);
    for (std::size_t i = 0; i < vsetky.size(); ++i) {
        EXPECT_EQ(vsetky[i]->Nazov, "Vrchol" + std::to_string(i + 1));
        EXPECT_EQ(vsetky[i]->Hrany, nullptr);
    }
    RandSeed(55);
    EXPECT_EQ(polohy(*g), ocakavanePolohy(5, w, h));
}

namespace {
// A canvas too small for the usual margins, with the exact coordinates expected on it.
struct MalePlatno
{
    std::int32_t w, h;
    std::set<std::int32_t> xs, ys; // every value that must occur, and nothing else
};

void PrintTo(const MalePlatno& p, std::ostream* out)
{
    *out << p.w << " x " << p.h;
}

// Both ends are included; the result is empty when `po` is below `od`.
std::set<std::int32_t> interval(std::int32_t od, std::int32_t po)
{
    std::set<std::int32_t> out;
    for (std::int32_t v = od; v <= po; ++v)
        out.insert(v);
    return out;
}

class SmallCanvasPlacementTest : public testing::TestWithParam<MalePlatno>
{
};
} // namespace

// Pins down what placement does when a side minus 20 is zero or negative, where the random bound
// is no longer a positive count.
TEST_P(SmallCanvasPlacementTest, staysWithinTheNegativeBoundsRange)
{
    const MalePlatno& p = GetParam();
    RecordingCanvas platno(p.w, p.h);
    RandSeed(4);
    // Enough vertices that every value of the small ranges turns up.
    const auto g = TGraf::CreateBezHran(2000, &platno);
    // Sets drop repeats, so comparing them for equality catches both a value that never occurs and
    // one outside the range. The widest range here has 80 values against 2000 vertices.
    std::set<std::int32_t> xs, ys;
    for (const auto& bod : polohy(*g)) {
        xs.insert(bod.x);
        ys.insert(bod.y);
    }
    EXPECT_EQ(xs, p.xs);
    EXPECT_EQ(ys, p.ys);
}

// A side of 20 leaves a bound of 0 and only the value 10. A width of 12 gives the bound -8, draws
// of -7 to 0 and x from 3 to 10. A width of 0 reaches down to -9, so coordinates can be negative.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SmallCanvasPlacementTest,
    testing::Values(MalePlatno{20, 20, {10}, {10}},
                    // Lower than 20: R(H - 20) lies in H - 19 .. 0, so y in H - 9 .. 10.
                    MalePlatno{100, 15, interval(10, 89), interval(6, 10)},
                    MalePlatno{12, 100, interval(3, 10), interval(10, 89)},
                    MalePlatno{0, 1, interval(-9, 10), interval(-8, 10)}),
    PrintedName());

namespace {
// Targets of a grid vertex in list order: up, left, right, down, leaving out the missing.
std::vector<std::int32_t> susediaVMriezke(std::int32_t n, std::int32_t p)
{
    // Turns the position, counted from 1, into a row and column counted from 0. For n = 4 and p =
    // 6 both are 1, and the neighbours come out as 2, 5, 7, 10.
    const std::int32_t riadok = (p - 1) / n, stlpec = (p - 1) % n;
    std::vector<std::int32_t> out;
    if (riadok > 0)
        out.push_back(p - n);
    if (stlpec > 0)
        out.push_back(p - 1);
    if (stlpec < n - 1)
        out.push_back(p + 1);
    if (riadok < n - 1)
        out.push_back(p + n);
    return out;
}
} // namespace

TEST(SquareGrid, twoByTwoInExactOrder)
{
    RecordingCanvas platno(400, 300);
    RandSeed(606);
    const auto g = TGraf::CreateStvorec(2, &platno);
    expectFreshFields(*g, platno, false);
    EXPECT_TRUE(platno.ops().empty());
    ASSERT_EQ(g->PocetVrcholov, 4);

    RandSeed(606);
    // Cells of 200 by 150, jitter up to 50 across and 37 up or down; y is drawn first.
    std::vector<Rozmiestnenie> ocakavane;
    // A centre is the cell number, counted from 1, times the cell size, plus 10, minus half a
    // cell: 2 * 200 + 10 - 100 = 310 for the second column.
    const Rozmiestnenie stredyBuniek[] = {{110, 85}, {310, 85}, {110, 235}, {310, 235}};
    for (const Rozmiestnenie& stred : stredyBuniek) {
        // The jitter is a quarter of the cell, 150 / 4 = 37, either way; the bound 2 * 37 + 1 = 75
        // makes both ends reachable.
        const std::int32_t dy = Random(75) - 37;
        const std::int32_t dx = Random(101) - 50;
        ocakavane.push_back({stred.x + dx, stred.y + dy});
    }
    EXPECT_EQ(polohy(*g), ocakavane);

    // Weights are drawn pair by pair as the list is walked: 1-2, 2-1, 1-3, 3-1, 2-4, 4-2,
    // 3-4, 4-3.
    std::int32_t w[8];
    // Must follow the position replay directly. The two directions of a pair get separate weights,
    // so w[0] belongs to 1-2 and w[1] to 2-1.
    for (std::int32_t& vaha : w)
        vaha = Random(10);
    TVrchol *v1 = g->DajVrchol(1), *v2 = g->DajVrchol(2), *v3 = g->DajVrchol(3),
            *v4 = g->DajVrchol(4);
    EXPECT_EQ(hrany(v1), (Hrany{{v2, w[0]}, {v3, w[2]}}));
    EXPECT_EQ(hrany(v2), (Hrany{{v1, w[1]}, {v4, w[4]}}));
    EXPECT_EQ(hrany(v3), (Hrany{{v1, w[3]}, {v4, w[6]}}));
    EXPECT_EQ(hrany(v4), (Hrany{{v2, w[5]}, {v3, w[7]}}));

    // Grid names carry the row number, so vertices of one row share a name and cannot be told
    // apart by it.
    EXPECT_EQ(v1->Nazov, "Vrchol1");
    EXPECT_EQ(v2->Nazov, "Vrchol1");
    EXPECT_EQ(v3->Nazov, "Vrchol2");
    EXPECT_EQ(v4->Nazov, "Vrchol2");
}

TEST(SquareGrid, fourByFourOnTheUsualSurface)
{
    // Integer division gives cells of 706 / 4 = 176 by 493 / 4 = 123, so the first centres are 176
    // + 10 - 88 = 98 and 123 + 10 - 61 = 72.
    const std::int32_t stlpce[] = {98, 274, 450, 626};
    const std::int32_t riadky[] = {72, 195, 318, 441};
    RecordingCanvas platno(706, 493);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        RandSeed(seed);
        const auto g = TGraf::CreateStvorec(4, &platno);
        RandSeed(seed);
        std::int32_t hran = 0;
        std::int32_t p = 1;
        for (const TVrchol* v : vrcholy(*g)) {
            const std::int32_t i = (p - 1) / 4, j = (p - 1) % 4;
            // Quarter cells are 30 high and 44 wide, hence bounds of 61 and 89. Drawing inside the
            // walk works because the grid places its vertices before it draws any weight, and
            // reading the edges draws nothing.
            const std::int32_t dy = Random(61) - 30;
            const std::int32_t dx = Random(89) - 44;
            EXPECT_EQ(v->X, stlpce[j] + dx) << "vertex " << p;
            EXPECT_EQ(v->Y, riadky[i] + dy) << "vertex " << p;
            EXPECT_EQ(v->Nazov, "Vrchol" + std::to_string(i + 1));
            EXPECT_EQ(cielePozicie(*g, v), susediaVMriezke(4, p)) << "vertex " << p;
            for (const auto& hrana : hrany(v)) {
                // Unlike in random graphs, where weights start at 1, a grid edge may weigh 0.
                EXPECT_GE(hrana.second, 0);
                EXPECT_LE(hrana.second, 9);
                ++hran;
            }
            ++p;
        }
        EXPECT_EQ(p - 1, 16);
        // An n by n grid has 2 * n * (n - 1) neighbouring pairs with an edge each way: 4 * 4 * 3 =
        // 48.
        EXPECT_EQ(hran, 48);
    }
}

TEST(SquareGrid, weightsCoverZeroToNine)
{
    RecordingCanvas platno(706, 493);
    RandSeed(12);
    const auto g = TGraf::CreateStvorec(16, &platno);
    std::set<std::int32_t> vahy;
    std::size_t hran = 0;
    for (const TVrchol* v : vrcholy(*g)) {
        for (const auto& hrana : hrany(v))
            vahy.insert(hrana.second);
        hran += hrany(v).size();
        EXPECT_EQ(cielePozicie(*g, v), susediaVMriezke(16, g->IndexVrchola(v)));
    }
    EXPECT_EQ(g->PocetVrcholov, 256);
    // 4 * 16 * 15 directed edges, enough for each of the ten weights to turn up with this seed.
    EXPECT_EQ(hran, 960u);
    EXPECT_EQ(vahy, interval(0, 9));
}

namespace {
struct DrobnaMriezka
{
    std::int32_t n, w, h;
    std::vector<std::int32_t> xs, ys; // by column and by row
};

void PrintTo(const DrobnaMriezka& p, std::ostream* out)
{
    *out << p.n << " x " << p.n << " on " << p.w << " x " << p.h;
}

class TinyGridTest : public testing::TestWithParam<DrobnaMriezka>
{
};
} // namespace

// A quarter of a side below 4 is 0 in integer division, so the jitter is Random(1) - 0 = 0 and the
// coordinates are exact whatever the seed.
TEST_P(TinyGridTest, cellsUnderFourPixelsCarryNoJitter)
{
    const DrobnaMriezka& p = GetParam();
    RecordingCanvas platno(p.w, p.h);
    RandSeed(3);
    const auto g = TGraf::CreateStvorec(p.n, &platno);
    std::int32_t pozicia = 0;
    for (const TVrchol* v : vrcholy(*g)) {
        // Here the position counts from 0: the remainder is the column and the quotient the row.
        // `at` throws instead of reading past the expected values if the grid has too many rows.
        EXPECT_EQ(v->X, p.xs.at(static_cast<std::size_t>(pozicia % p.n))) << pozicia;
        EXPECT_EQ(v->Y, p.ys.at(static_cast<std::size_t>(pozicia / p.n))) << pozicia;
        ++pozicia;
    }
    EXPECT_EQ(pozicia, p.n * p.n);
}

// In the first case j and i count from 1: x runs from 3 + 10 - 1 = 12 to 3 * 4 + 10 - 1 = 21.
INSTANTIATE_TEST_SUITE_P(Sizes, TinyGridTest,
                         testing::Values(
                             // Cells of 3 by 2: x = 3j + 10 - 1, y = 2i + 10 - 1.
                             DrobnaMriezka{4, 12, 8, {12, 15, 18, 21}, {11, 13, 15, 17}},
                             // Cells 0 pixels wide or high put every vertex at 10.
                             DrobnaMriezka{4, 3, 0, {10, 10, 10, 10}, {10, 10, 10, 10}},
                             DrobnaMriezka{1, 0, 0, {10}, {10}}),
                         PrintedName());

TEST(SquareGrid, countBelowOneGivesAnEmptyGraph)
{
    RecordingCanvas platno(706, 493);
    for (std::int32_t n : {0, -2}) {
        const auto g = TGraf::CreateStvorec(n, &platno);
        EXPECT_EQ(g->Vrcholy, nullptr);
        EXPECT_EQ(g->PocetVrcholov, 0);
        EXPECT_FALSE(g->ZobrazNazvy);
    }
}

// A target is open when it is neither the vertex itself nor already reached by one of its edges.
// Vertex 1 has edges to 2 and 3, which leaves only 4.
TEST(RandomTarget, picksOnlyOpenTargets)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    for (const char* meno : {"1", "2", "3", "4"})
        g.PridajVrchol(meno, 0, 0);
    TVrchol* v = g.DajVrchol(1);
    g.PridajHranu(v, g.DajVrchol(2), 1);
    g.PridajHranu(v, g.DajVrchol(3), 1);
    g.PridajHranu(g.DajVrchol(4), v, 1); // an edge into v does not close anything
    RandSeed(21);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(g.NahodnyCiel(v), g.DajVrchol(4));

    // Vertex 4 already points at 1, so 2 and 3 remain; the set shows that both are picked and
    // nothing else is.
    std::set<TVrchol*> videne;
    TVrchol* w = g.DajVrchol(4);
    for (int i = 0; i < 200; ++i)
        videne.insert(g.NahodnyCiel(w));
    EXPECT_EQ(videne, (std::set<TVrchol*>{g.DajVrchol(2), g.DajVrchol(3)}));
}

TEST(RandomVertex, appendsTheNextVrcholWithYDrawnFirstInsideTheMargins)
{
    RecordingCanvas platno(200, 100);
    TGraf g(&platno);
    g.PridajVrchol("x", 0, 0);
    g.PridajVrchol("y", 0, 0);
    RandSeed(77);
    // Takes the expected draws first, y before x; the second seeding below then hands the same two
    // numbers to the method under test.
    const std::int32_t y = Random(100 - 20) + 10;
    const std::int32_t x = Random(200 - 20) + 10;
    RandSeed(77);
    g.PridajNahodnyVrchol();
    ASSERT_EQ(g.PocetVrcholov, 3);
    // The number comes from the position in the list, not from existing names: after "x" and "y"
    // the new vertex is the third.
    EXPECT_EQ(g.DajVrchol(3)->Nazov, "Vrchol3");
    EXPECT_EQ(g.DajVrchol(3)->X, x);
    EXPECT_EQ(g.DajVrchol(3)->Y, y);
    for (int i = 0; i < 500; ++i)
        g.PridajNahodnyVrchol();
    // Starts at the third vertex because the first two were put at 0, 0, outside the margins being
    // checked.
    for (TVrchol* v = g.DajVrchol(3); v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        EXPECT_GE(v->X, 10);
        EXPECT_LE(v->X, 189);
        EXPECT_GE(v->Y, 10);
        EXPECT_LE(v->Y, 89);
    }
    // Appending vertices must not request a redraw, even after 501 of them.
    EXPECT_EQ(platno.redraws(), 0u);
}
