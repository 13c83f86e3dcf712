/*
 * Checks the graph's linked lists: vertices and edges are appended, found by position, removed and
 * cleared, and the distance function and the checked link conversion are tried beside them. Tests
 * that care only about the lists build TGraf without a canvas; those that must show that nothing
 * is drawn pass a RecordingCanvas and look at its operations. Vertex positions count from 1 in the
 * order of adding, and 0 or nullptr answers a search that finds nothing. Edge lists are compared
 * whole, as pairs of target and weight or as target positions, so a wrong order fails as surely as
 * a missing edge.
 */
#include "model/graph.h"

#include "support/model_case_names.h"
#include "support/model_graph_walk.h"
#include "support/model_recording_canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

TEST(GraphList, newGraphIsEmptyAndKeepsItsCanvas)
{
    // The canvas is declared before the graph that keeps its address, so it is destroyed after it.
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    EXPECT_EQ(g.Vrcholy, nullptr);
    EXPECT_EQ(g.Oznaceny, nullptr);
    EXPECT_EQ(g.PocetVrcholov, 0);
    EXPECT_FALSE(g.Tahanie);
    EXPECT_TRUE(g.ZobrazNazvy);
    EXPECT_EQ(g.Platno, &platno);
    EXPECT_TRUE(platno.ops().empty());
}

TEST(GraphList, emptyGraphHasNoVertices)
{
    TGraf g(nullptr);
    EXPECT_EQ(g.DajVrchol(1), nullptr);
    // A vertex on the stack that was never added to a graph; the search must end with 0 even when
    // there is no list to walk.
    TVrchol cudzi("x", 0, 0);
    EXPECT_EQ(g.IndexVrchola(&cudzi), 0);
    // Clearing is allowed on a graph that is already empty.
    g.Vymaz();
    EXPECT_EQ(g.PocetVrcholov, 0);
}

TEST(GraphList, positionsCountFromOne)
{
    TGraf g(nullptr);
    g.PridajVrchol("U", 1, 2);
    g.PridajVrchol("V", 3, 4);
    g.PridajVrchol("W", 5, 6);
    TVrchol* u = g.DajVrchol(1);
    TVrchol* v = g.DajVrchol(2);
    TVrchol* w = g.DajVrchol(3);
    ASSERT_TRUE(u && v && w);
    EXPECT_EQ(u->Nazov, "U");
    EXPECT_EQ(v->Nazov, "V");
    EXPECT_EQ(w->Nazov, "W");
    EXPECT_EQ(w->X, 5);
    EXPECT_EQ(w->Y, 6);
    // With three vertices the valid positions are 1 to 3; zero, a negative number and one past the
    // end give nullptr instead of the nearest vertex.
    EXPECT_EQ(g.DajVrchol(0), nullptr);
    EXPECT_EQ(g.DajVrchol(-1), nullptr);
    EXPECT_EQ(g.DajVrchol(4), nullptr);
    EXPECT_EQ(g.IndexVrchola(u), 1);
    EXPECT_EQ(g.IndexVrchola(w), 3);
    EXPECT_EQ(g.IndexVrchola(nullptr), 0);
    EXPECT_EQ(g.PocetVrcholov, 3);

    // Same name and same coordinates, yet not found: the search goes by the vertex's identity, not
    // by its contents.
    TGraf iny(nullptr);
    iny.PridajVrchol("U", 1, 2);
    EXPECT_EQ(g.IndexVrchola(iny.DajVrchol(1)), 0) << "an equal vertex of another graph";
}

TEST(GraphList, eachVertexKnowsItsPositionAfterAddingClearingAndGenerating)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    for (int i = 0; i < 5; ++i)
        g.PridajVrchol("v", i, i);
    for (std::int32_t p = 1; p <= 5; ++p)
        EXPECT_EQ(g.DajVrchol(p)->Pozicia(), p);
    // The five old vertices are gone here, so a counter that clearing did not reset would number
    // the next one 6.
    g.Vymaz();
    g.PridajVrchol("nový", 0, 0);
    EXPECT_EQ(g.DajVrchol(1)->Pozicia(), 1) << "a cleared graph counts from 1 again";
    g.PridajNahodnyVrchol();
    EXPECT_EQ(g.DajVrchol(2)->Pozicia(), 2);

    // The number of vertices is read from the generated graph, so the check holds whatever count
    // the argument 4 leads to.
    const std::unique_ptr<TGraf> stvorec = TGraf::CreateStvorec(4, &platno);
    for (std::int32_t p = 1; p <= stvorec->PocetVrcholov; ++p)
        EXPECT_EQ(stvorec->DajVrchol(p)->Pozicia(), p);
}

// Neither names, coordinates nor edges have to be unique, and an empty name or a negative
// coordinate is accepted.
TEST(GraphList, repeatedVerticesAndEdgesAreAllKept)
{
    TGraf g(nullptr);
    g.PridajVrchol("A", 7, 7);
    g.PridajVrchol("A", 7, 7);
    g.PridajVrchol("", -5, 0);
    ASSERT_EQ(g.PocetVrcholov, 3);
    TVrchol* prvy = g.DajVrchol(1);
    TVrchol* druhy = g.DajVrchol(2);
    EXPECT_NE(prvy, druhy);
    EXPECT_EQ(g.IndexVrchola(druhy), 2);
    EXPECT_EQ(g.DajVrchol(3)->Nazov, "");

    g.PridajHranu(prvy, druhy, 3);
    g.PridajHranu(prvy, druhy, 3);
    g.PridajHranu(prvy, prvy, -1);
    // Two equal edges and a loop back to the same vertex stay three separate entries, in the order
    // they were added.
    EXPECT_EQ(hrany(prvy), (Hrany{{druhy, 3}, {druhy, 3}, {prvy, -1}}));
}

TEST(GraphList, appendingLeavesSelectionAndDragAlone)
{
    TGraf g(nullptr);
    g.PridajVrchol("A", 0, 0);
    // Selection and drag are set by hand, because without a canvas no press is simulated here.
    g.Oznaceny = g.DajVrchol(1);
    g.Tahanie = true;
    g.PridajVrchol("B", 0, 0);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 1);
    EXPECT_EQ(g.Oznaceny, g.DajVrchol(1));
    EXPECT_TRUE(g.Tahanie);
    EXPECT_EQ(g.DajVrchol(2)->Nazov, "B");
}

TEST(GraphList, removingAnEdgeTakesTheFirstMatchOnly)
{
    TGraf g(nullptr);
    g.PridajVrchol("U", 0, 0);
    g.PridajVrchol("V", 0, 0);
    g.PridajVrchol("W", 0, 0);
    TVrchol *u = g.DajVrchol(1), *v = g.DajVrchol(2), *w = g.DajVrchol(3);
    g.PridajHranu(u, v, 4);
    g.PridajHranu(u, v, 7);
    g.PridajHranu(u, w, 1);
    // Two edges lead to v, with weights 4 and 7. Removal goes by target alone and takes the
    // earlier one, so 7 stays and v still counts as joined.
    g.ZrusHranu(u, v);
    EXPECT_EQ(hrany(u), (Hrany{{v, 7}, {w, 1}}));
    EXPECT_TRUE(g.JeHrana(u, v));
    g.ZrusHranu(u, v);
    EXPECT_EQ(hrany(u), (Hrany{{w, 1}}));
    // No edge to v is left, so a third removal must leave the edge to w untouched.
    g.ZrusHranu(u, v);
    EXPECT_EQ(hrany(u), (Hrany{{w, 1}}));
    // Appending after removing the last edge still appends at the end.
    g.ZrusHranu(u, w);
    // The list has just become empty. Two appends are needed: the first shows that the list starts
    // again, the second that it goes on behind the new edge.
    g.PridajHranu(u, v, 2);
    g.PridajHranu(u, w, 3);
    EXPECT_EQ(hrany(u), (Hrany{{v, 2}, {w, 3}}));
}

namespace {
// Edges from vertex 1 to vertices 2, 3 and 4 (weights 2, 3, 4); one of them is removed and
// then an edge to vertex 5 is appended, which must land at the end of what is left.
struct Odobratie
{
    // Position 5 is allowed too: no edge leads there at that moment, so nothing is removed.
    std::int32_t ciel;                  // position of the removed edge's target
    std::vector<std::int32_t> zostatok; // targets afterwards, before the append
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const Odobratie& p, std::ostream* out)
{
    *out << "remove the edge to " << p.ciel;
}

class ZrusHranuTest : public testing::TestWithParam<Odobratie>
{
};
} // namespace

TEST_P(ZrusHranuTest, unlinksAtAnyPlaceAndKeepsTheListAppendable)
{
    TGraf g(nullptr);
    for (const char* meno : {"1", "2", "3", "4", "5"})
        g.PridajVrchol(meno, 0, 0);
    TVrchol* z = g.DajVrchol(1);
    // The weight equals the target's position, which lets the last loop notice a weight that ended
    // up on another edge.
    for (std::int32_t p : {2, 3, 4})
        g.PridajHranu(z, g.DajVrchol(p), p);

    g.ZrusHranu(z, g.DajVrchol(GetParam().ciel));
    EXPECT_EQ(cielePozicie(g, z), GetParam().zostatok);

    g.PridajHranu(z, g.DajVrchol(5), 5);
    // Removing the edge to 3, for example, leaves {2, 4}, and the append must give {2, 4, 5}. When
    // the last edge was removed, {2, 3} becomes {2, 3, 5} only if the append no longer relies on
    // the removed edge.
    std::vector<std::int32_t> poPridani = GetParam().zostatok;
    poPridani.push_back(5);
    EXPECT_EQ(cielePozicie(g, z), poPridani);
    for (const auto& [ciel, vaha] : hrany(z))
        EXPECT_EQ(vaha, g.IndexVrchola(ciel)) << "weights stay with their edges";
}

// The cases take the first, the middle and the last edge, and then a target that has none.
INSTANTIATE_TEST_SUITE_P(Places, ZrusHranuTest,
                         testing::Values(Odobratie{2, {3, 4}}, Odobratie{3, {2, 4}},
                                         Odobratie{4, {2, 3}}, Odobratie{5, {2, 3, 4}}),
                         PrintedName());

TEST(GraphList, removingFromAVertexWithoutEdgesChangesNothing)
{
    TGraf g(nullptr);
    g.PridajVrchol("A", 0, 0);
    g.PridajVrchol("B", 0, 0);
    g.ZrusHranu(g.DajVrchol(1), g.DajVrchol(2));
    // A vertex without edges has a null list head, both before the first edge and after its only
    // edge is removed.
    EXPECT_EQ(g.DajVrchol(1)->Hrany, nullptr);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 6);
    EXPECT_EQ(hrany(g.DajVrchol(1)), (Hrany{{g.DajVrchol(2), 6}}));
    g.ZrusHranu(g.DajVrchol(1), g.DajVrchol(2));
    EXPECT_EQ(g.DajVrchol(1)->Hrany, nullptr);
}

TEST(GraphList, edgeTestFollowsDirectionAndSelfLoops)
{
    TGraf g(nullptr);
    g.PridajVrchol("U", 0, 0);
    g.PridajVrchol("V", 0, 0);
    TVrchol *u = g.DajVrchol(1), *v = g.DajVrchol(2);
    EXPECT_FALSE(g.JeHrana(u, u));
    g.PridajHranu(v, u, 1);
    EXPECT_FALSE(g.JeHrana(u, v)) << "an edge into u is not an edge from u";
    EXPECT_TRUE(g.JeHrana(v, u));
    EXPECT_FALSE(g.JeHrana(u, u));
    g.PridajHranu(u, u, 2);
    EXPECT_TRUE(g.JeHrana(u, u));
    EXPECT_FALSE(g.JeHrana(u, v));
    // A null target is a valid question and is answered with false.
    EXPECT_FALSE(g.JeHrana(u, nullptr));
}

TEST(GraphList, clearingDuringADragKeepsNamesFlagAndCanvas)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    g.ZobrazNazvy = false; // as a square grid has it
    g.PridajVrchol("A", 50, 50);
    g.PridajVrchol("B", 90, 50);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 3);
    // Selecting and dragging a vertex that is about to be freed shows that clearing drops the
    // pointer to it as well as the list.
    g.Oznaceny = g.DajVrchol(2);
    g.Tahanie = true;

    g.Vymaz();
    EXPECT_EQ(g.Vrcholy, nullptr);
    EXPECT_EQ(g.Oznaceny, nullptr);
    EXPECT_FALSE(g.Tahanie);
    EXPECT_EQ(g.PocetVrcholov, 0);
    EXPECT_FALSE(g.ZobrazNazvy);
    EXPECT_EQ(g.Platno, &platno);
    EXPECT_TRUE(platno.ops().empty()) << "clearing draws nothing";

    // The cleared graph is filled again from position 1 and still hides names.
    g.PridajVrchol("C", 100, 100);
    EXPECT_EQ(g.PocetVrcholov, 1);
    EXPECT_EQ(g.DajVrchol(1)->Nazov, "C");
    // One vertex gives one circle, and no text because ZobrazNazvy is still false.
    g.Kresli();
    EXPECT_EQ(platno.count(CanvasOp::Kind::TextOut), 0u);
    EXPECT_EQ(platno.count(CanvasOp::Kind::Ellipse), 1u);
}

TEST(GraphList, listOperationsDrawNothing)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    g.PridajVrchol("A", 10, 10);
    g.PridajVrchol("B", 20, 20);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 1);
    g.JeHrana(g.DajVrchol(1), g.DajVrchol(2));
    g.ZrusHranu(g.DajVrchol(1), g.DajVrchol(2));
    g.Vymaz();
    EXPECT_TRUE(platno.ops().empty());
}

namespace {
struct Vzdialenosti
{
    std::int32_t x1, y1, x2, y2;
    // 64 bits are needed: from INT32_MIN to INT32_MAX along one axis is already 4,294,967,295.
    std::int64_t ocakavana;
};

void PrintTo(const Vzdialenosti& p, std::ostream* out)
{
    *out << '(' << p.x1 << ", " << p.y1 << ") to (" << p.x2 << ", " << p.y2 << ") is "
         << p.ocakavana;
}

class VzdialenostTest : public testing::TestWithParam<Vzdialenosti>
{
};
} // namespace

// Both directions are tried because the coordinate differences change sign when the points are
// swapped.
TEST_P(VzdialenostTest, roundsTheEuclideanDistanceEitherWayRound)
{
    const Vzdialenosti& p = GetParam();
    EXPECT_EQ(Vzdialenost(p.x1, p.y1, p.x2, p.y2), p.ocakavana);
    EXPECT_EQ(Vzdialenost(p.x2, p.y2, p.x1, p.y1), p.ocakavana);
}

// The small cases sit on both sides of a half: (10, 3) is 10.44 and gives 10, (10, 4) is 10.77 and
// gives 11, (1, 1) is 1.41 and gives 1, (2, 2) is 2.83 and gives 3. Truncating would fail the
// second and the last of these.
INSTANTIATE_TEST_SUITE_P(
    Points, VzdialenostTest,
    testing::Values(Vzdialenosti{0, 0, 3, 4, 5}, Vzdialenosti{0, 0, 10, 1, 10},
                    Vzdialenosti{0, 0, 7, 8, 11}, Vzdialenosti{-3, -4, 0, 0, 5},
                    Vzdialenosti{12, -7, 12, -7, 0}, Vzdialenosti{0, 0, 10, 3, 10},
                    Vzdialenosti{0, 0, 10, 4, 11}, Vzdialenosti{100, 50, 101, 50, 1},
                    Vzdialenosti{0, 0, 1, 1, 1}, Vzdialenosti{0, 0, 2, 2, 3},
                    Vzdialenosti{-100, -100, 200, 300, 500},
                    // Beyond 32 bits, without overflow: 2,262,741,770.51 and 6,074,000,998.54.
                    Vzdialenosti{-1'600'000'000, -1'600'000'000, 50, 50, 2'262'741'771},
                    Vzdialenosti{INT32_MIN, 7, INT32_MAX, 7, 4'294'967'295},
                    Vzdialenosti{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 6'074'000'999}),
    PrintedName());

TEST(GraphList, linkConversionIsChecked)
{
    TGraf g(nullptr);
    g.PridajVrchol("A", 0, 0);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(1), 1);
    TVrchol* vrchol = g.DajVrchol(1);
    // An edge seen through the base type, so that the conversion has to find out at run time what
    // the entry really is.
    TPolozka* hranaAkoPolozka = vrchol->Hrany;

    EXPECT_EQ(Ako<TVrchol>(nullptr), nullptr);
    EXPECT_EQ(Ako<THrana>(nullptr), nullptr);
    EXPECT_EQ(Ako<TVrchol>(static_cast<TPolozka*>(vrchol)), vrchol);
    EXPECT_NE(Ako<THrana>(hranaAkoPolozka), nullptr);
    // A wrong type raises an error instead of giving nullptr, so a null result can only come from
    // a null argument.
    EXPECT_THROW(Ako<THrana>(static_cast<TPolozka*>(vrchol)), InvalidCastError);
    EXPECT_THROW(Ako<TVrchol>(hranaAkoPolozka), InvalidCastError);
}

TEST(GraphList, veryLongListsAreFreedWithoutDeepRecursion)
{
    // Enough entries that freeing them with one nested call each would exhaust an ordinary stack.
    constexpr std::int32_t pocet = 1'000'000;
    {
        // The vertices are freed by the graph's destructor at the end of this block.
        auto g = std::make_unique<TGraf>(nullptr);
        for (std::int32_t i = 0; i < pocet; ++i)
            g->PridajVrchol(std::string(), i, 0);
        ASSERT_EQ(g->PocetVrcholov, pocet);
        EXPECT_EQ(g->DajVrchol(pocet)->X, pocet - 1);
    }
    {
        // Here a single vertex holds the long list, and it is freed by Vymaz while the graph lives
        // on.
        auto g = std::make_unique<TGraf>(nullptr);
        g->PridajVrchol("A", 0, 0);
        g->PridajVrchol("B", 0, 0);
        TVrchol *a = g->DajVrchol(1), *b = g->DajVrchol(2);
        for (std::int32_t i = 0; i < pocet; ++i)
            g->PridajHranu(a, b, i);
        g->Vymaz();
        EXPECT_EQ(g->Vrcholy, nullptr);
    }
}
