/*
 * Plays the user's presses and moves on a graph and checks the selection, the edges and the number
 * of redraws that follow. With nothing selected, Klik on a vertex selects it and sets Tahanie;
 * with a selection, a press on the same vertex starts the drag again, and a press on another adds
 * or removes the edge leading to it. Posun moves the selected vertex only while Tahanie is set,
 * and the tests clear that flag themselves to stand for the released button. A RecordingCanvas
 * logs the drawing, so each test can tell a change that redraws from one that must stay quiet.
 */
#include "model/graph.h"

#include "platform/random.h"
#include "support/model_case_names.h"
#include "support/model_graph_walk.h"
#include "support/model_recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>

namespace {
// The fill expected in the circle of the selected vertex.
constexpr TColor svetloCervena{238, 120, 100};

// A at (50, 50), B at (150, 50), C at (150, 150), far enough apart that a press hits one.
class Selection : public testing::Test
{
protected:
    Selection() : platno(400, 300), g(&platno)
    {
        g.PridajVrchol("A", 50, 50);
        g.PridajVrchol("B", 150, 50);
        g.PridajVrchol("C", 150, 150);
        a = g.DajVrchol(1);
        b = g.DajVrchol(2);
        c = g.DajVrchol(3);
    }

    // How many times the graph was redrawn while `akcia` ran.
    std::size_t redraws(const std::function<void()>& akcia)
    {
        // The log is emptied first, so only what `akcia` draws is counted. It is not emptied
        // afterwards, and tests go on to read the operations of the last redraw from it.
        platno.clearOps();
        akcia();
        return platno.redraws();
    }

    // The canvas must stay declared before the graph: members are built in this order, and the
    // graph is given the canvas's address. The vertex pointers belong to the graph and hold as
    // long as it is not cleared.
    RecordingCanvas platno;
    TGraf g;
    TVrchol* a;
    TVrchol* b;
    TVrchol* c;
};
} // namespace

TEST_F(Selection, pressOnAVertexSelectsItRedrawsAndStartsADrag)
{
    EXPECT_FALSE(g.JeOznaceny());
    // Two pixels off in each direction is 2.83, rounded to 3, well within reach of B.
    EXPECT_EQ(redraws([&] { g.Klik(152, 48); }), 1u);
    EXPECT_EQ(g.Oznaceny, b);
    EXPECT_TRUE(g.JeOznaceny());
    EXPECT_TRUE(g.Tahanie);
    EXPECT_EQ(g.NazovOznaceneho(), "B");
    // The redraw already shows B as selected.
    const auto& ops = platno.ops();
    // B stands at (150, 50) and the circle's radius is 10, hence the corners (140, 40) and (160,
    // 60).
    const auto kruhB = std::find(ops.begin(), ops.end(), op::ellipse(140, 40, 160, 60));
    ASSERT_NE(kruhB, ops.end());
    // The brush is set by an earlier operation, so the colour is looked up as it stood when this
    // circle was drawn.
    EXPECT_EQ(platno.stateAt(static_cast<std::size_t>(kruhB - ops.begin())).brushColor,
              svetloCervena);
}

TEST_F(Selection, pressOnEmptyGroundWithoutSelectionChangesNothing)
{
    // The point lies 50 pixels away in both directions from A, B and C alike, a distance of 71.
    EXPECT_EQ(redraws([&] { g.Klik(100, 100); }), 0u);
    EXPECT_FALSE(g.JeOznaceny());
    EXPECT_FALSE(g.Tahanie);
    EXPECT_EQ(g.NazovOznaceneho(), "");
}

namespace {
struct Posun
{
    // Offset of the press from the vertex's centre.
    std::int32_t dx, dy;
    bool zasah;
};

void PrintTo(const Posun& p, std::ostream* out)
{
    *out << "offset (" << p.dx << ", " << p.dy << (p.zasah ? ") hits" : ") misses");
}

class HitRuleTest : public testing::TestWithParam<Posun>
{
};
} // namespace

// A new graph is built for every case, so a hit can only mean selecting and a miss leaves nothing
// selected.
TEST_P(HitRuleTest, pressWithinTenPixelsRoundedHits)
{
    const Posun& p = GetParam();
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    g.PridajVrchol("A", 100, 100);
    g.Klik(100 + p.dx, 100 + p.dy);
    EXPECT_EQ(g.JeOznaceny(), p.zasah) << "offset (" << p.dx << ", " << p.dy << ")";
    EXPECT_EQ(platno.redraws(), p.zasah ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Offsets, HitRuleTest,
                         testing::Values(Posun{0, 0, true}, Posun{10, 3, true}, Posun{10, 4, false},
                                         Posun{-3, -10, true}, Posun{-4, 10, false},
                                         Posun{0, 10, true}, Posun{0, -11, false},
                                         Posun{7, 7, true}, Posun{8, 7, false}),
                         PrintedName());

TEST(SelectionOrder, overlappingVerticesSelectTheFirstInTheList)
{
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    g.PridajVrchol("spodny", 100, 100);
    g.PridajVrchol("vrchny", 100, 100);
    g.PridajVrchol("vedla", 105, 100);
    // The press is 4 pixels from the first two and only 1 from the third, so neither the nearest
    // vertex nor the last one added wins.
    g.Klik(104, 100);
    EXPECT_EQ(g.Oznaceny, g.DajVrchol(1));
}

TEST(SelectionOrder, selectedVertexWinsOverAnEarlierOneUnderThePress)
{
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    g.PridajVrchol("skorsi", 100, 100);
    g.PridajVrchol("oznaceny", 112, 100);
    // The first vertex is 20 pixels away, the second 8.
    g.Klik(120, 100); // only the second is within reach
    ASSERT_EQ(g.Oznaceny, g.DajVrchol(2));
    g.Tahanie = false;
    platno.clearOps();

    // Both vertices are 6 pixels away. If the list were searched before the selected vertex is
    // tried, the first one would be hit and an edge would be added to it.
    g.Klik(106, 100); // within reach of both
    EXPECT_EQ(g.Oznaceny, g.DajVrchol(2));
    EXPECT_TRUE(g.Tahanie);
    EXPECT_EQ(g.DajVrchol(1)->Hrany, nullptr);
    EXPECT_EQ(g.DajVrchol(2)->Hrany, nullptr);
    EXPECT_EQ(platno.redraws(), 0u);
}

TEST(SelectionFar, aFarVertexNeitherHitsNorKeepsOthersFromBeingSelected)
{
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    // Placed first in the list, so the search meets it before the vertices that are really
    // pressed.
    g.PridajVrchol("daleko", -1'600'000'000, -1'600'000'000);
    g.PridajVrchol("A", 50, 50);
    g.PridajVrchol("B", 150, 50);
    TVrchol* a = g.DajVrchol(2);
    TVrchol* b = g.DajVrchol(3);

    // It comes to 2,262,741,771, while a 32-bit integer ends at 2,147,483,647; a wrapped value
    // would be negative and pass for a hit.
    g.Klik(50, 50); // its distance to the far vertex is beyond 32 bits
    EXPECT_EQ(g.Oznaceny, a);
    // With A selected, the press on B adds an edge, so the far vertex does not get in the way of
    // this kind of press either.
    g.Klik(150, 50);
    EXPECT_TRUE(g.JeHrana(a, b));

    // The press farthest from the far vertex still only misses.
    platno.clearOps();
    g.Klik(INT32_MAX, INT32_MAX);
    EXPECT_EQ(g.Oznaceny, a);
    EXPECT_EQ(platno.redraws(), 0u);
    g.ZrusOznacenie();
    // The search is repeated with nothing selected, where a false hit would show up as a
    // selection.
    g.Klik(INT32_MIN, INT32_MAX);
    EXPECT_FALSE(g.JeOznaceny());
}

TEST_F(Selection, pressOnTheSelectedVertexStartsADragWithoutRedrawing)
{
    g.Klik(50, 50);
    g.Tahanie = false; // the button was released
    // (55, 45) is 7.07 from the centre, so the press need not be exact to count as the same
    // vertex.
    EXPECT_EQ(redraws([&] { g.Klik(55, 45); }), 0u);
    EXPECT_EQ(g.Oznaceny, a);
    EXPECT_TRUE(g.Tahanie);
    EXPECT_EQ(a->Hrany, nullptr);
}

TEST_F(Selection, pressOnAnotherVertexAddsThenRemovesTheEdge)
{
    g.Klik(50, 50);
    // The weight is foretold by making the same draw from the same seed. Seeding again then puts
    // the generator back, so the press must take Random(9) as its first draw and add 1 to it.
    RandSeed(99);
    const std::int32_t vaha = Random(9) + 1;
    RandSeed(99);

    EXPECT_EQ(redraws([&] { g.Klik(150, 50); }), 1u);
    EXPECT_EQ(hrany(a), (Hrany{{b, vaha}}));
    EXPECT_EQ(g.Oznaceny, a);
    EXPECT_TRUE(g.Tahanie) << "the drag flag keeps its value";

    // The flag is now false where it was true before, so the two presses together show that it is
    // neither set nor cleared.
    g.Tahanie = false;
    EXPECT_EQ(redraws([&] { g.Klik(150, 50); }), 1u);
    EXPECT_EQ(a->Hrany, nullptr);
    EXPECT_EQ(g.Oznaceny, a);
    EXPECT_FALSE(g.Tahanie) << "the drag flag keeps its value";
}

TEST_F(Selection, addedEdgesGoToTheEndWithWeightsOneToNine)
{
    g.PridajHranu(a, c, 5);
    g.Klik(50, 50);
    std::set<std::int32_t> vahy;
    // Each round adds the edge and takes it away again, so every seed starts with the edge to C
    // alone. The sixty weights together must give exactly the numbers 1 to 9.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        RandSeed(seed);
        g.Klik(150, 50);
        const Hrany h = hrany(a);
        ASSERT_EQ(h.size(), 2u);
        EXPECT_EQ(h[0], std::pair(c, 5));
        EXPECT_EQ(h[1].first, b);
        vahy.insert(h[1].second);
        g.Klik(150, 50);
    }
    std::set<std::int32_t> jednaAzDevat;
    for (std::int32_t v = 1; v <= 9; ++v)
        jednaAzDevat.insert(v);
    EXPECT_EQ(vahy, jednaAzDevat);
}

TEST_F(Selection, removesOnlyTheEdgeFromTheSelectedVertex)
{
    // Two edges lead from A to B and one leads back; one press may take away only one of them.
    g.PridajHranu(a, b, 4);
    g.PridajHranu(a, b, 7);
    g.PridajHranu(b, a, 2);
    g.Klik(50, 50);
    g.Klik(150, 50);
    EXPECT_EQ(hrany(a), (Hrany{{b, 7}})) << "the first edge from A to B goes";
    EXPECT_EQ(hrany(b), (Hrany{{a, 2}}));
}

TEST_F(Selection, pressOnEmptyGroundKeepsTheSelection)
{
    g.Klik(50, 50);
    // A miss does not clear the selection; that takes ZrusOznacenie.
    EXPECT_EQ(redraws([&] { g.Klik(100, 100); }), 0u);
    EXPECT_EQ(g.Oznaceny, a);
    EXPECT_TRUE(g.Tahanie);
    EXPECT_EQ(a->Hrany, nullptr);
}

TEST_F(Selection, dragMovesTheVertexAndRedrawsAtEveryMove)
{
    g.Klik(50, 50);
    EXPECT_EQ(redraws([&] {
                  g.Posun(60, 70);
                  // Negative coordinates are taken as they are, not held at the edge of the
                  // canvas.
                  g.Posun(-30, -40);
              }),
              2u);
    EXPECT_EQ(a->X, -30);
    EXPECT_EQ(a->Y, -40);
    // The last redraw drew the vertex where it now is, off the canvas.
    EXPECT_EQ(platno.count(CanvasOp::Kind::Ellipse), 6u);
    EXPECT_EQ(platno.ops().back(), op::textOut(115, 124, "C"));
    const auto& ops = platno.ops();
    EXPECT_NE(std::find(ops.begin(), ops.end(), op::ellipse(-40, -50, -20, -30)), ops.end());
}

TEST_F(Selection, moveWithoutDragOrWithoutSelectionDoesNothing)
{
    EXPECT_EQ(redraws([&] { g.Posun(10, 10); }), 0u) << "nothing selected";
    g.Klik(50, 50);
    // The vertex stays selected, so only the missing flag can hold it in place.
    g.Tahanie = false;
    EXPECT_EQ(redraws([&] { g.Posun(10, 10); }), 0u) << "not dragging";
    EXPECT_EQ(a->X, 50);
    EXPECT_EQ(a->Y, 50);
}

TEST_F(Selection, clearingWhileTheButtonIsDownStopsTheDrag)
{
    g.Klik(50, 50);
    EXPECT_EQ(redraws([&] { g.ZrusOznacenie(); }), 1u);
    EXPECT_FALSE(g.JeOznaceny());
    EXPECT_TRUE(g.Tahanie) << "clearing the selection leaves the drag flag";
    // Posun needs both the flag and a selection. The flag is still set, so it is the missing
    // selection that stops the move.
    EXPECT_EQ(redraws([&] { g.Posun(200, 200); }), 0u);
    EXPECT_EQ(a->X, 50);
    EXPECT_EQ(a->Y, 50);
    EXPECT_EQ(g.NazovOznaceneho(), "");
}

TEST_F(Selection, clearingRedrawsEvenWithNothingSelected)
{
    EXPECT_EQ(redraws([&] { g.ZrusOznacenie(); }), 1u);
    EXPECT_FALSE(g.JeOznaceny());
    EXPECT_FALSE(g.Tahanie);
}

TEST_F(Selection, renameChangesTheSelectedNameAndAlwaysRedraws)
{
    // The redraw comes even though there is no vertex to rename.
    EXPECT_EQ(redraws([&] { g.Premenuj("nic"); }), 1u);
    EXPECT_EQ(a->Nazov, "A");
    EXPECT_EQ(b->Nazov, "B");
    EXPECT_EQ(c->Nazov, "C");

    g.Klik(150, 150);
    EXPECT_EQ(redraws([&] { g.Premenuj("  Žilina "); }), 1u);
    // The name is stored as given, with its outer spaces and its letter outside ASCII.
    EXPECT_EQ(c->Nazov, "  Žilina ");
    EXPECT_EQ(g.NazovOznaceneho(), "  Žilina ");
    EXPECT_EQ(platno.ops().back(), op::textOut(115, 124, "  Žilina "));

    g.Premenuj("");
    EXPECT_EQ(c->Nazov, "");
    // An empty answer can also mean that nothing is selected; only JeOznaceny tells the two apart.
    EXPECT_EQ(g.NazovOznaceneho(), "");
    EXPECT_TRUE(g.JeOznaceny());
}

TEST_F(Selection, queriesNeitherChangeNorRedraw)
{
    g.Klik(50, 50);
    EXPECT_EQ(redraws([&] {
                  EXPECT_TRUE(g.JeOznaceny());
                  EXPECT_EQ(g.NazovOznaceneho(), "A");
              }),
              0u);
}
