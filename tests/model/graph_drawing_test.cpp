/*
 * Pins drawing down to the exact list of canvas operations it issues. Tests build a TGraf on a
 * RecordingCanvas, draw one edge with KresliHranu or everything with Kresli, and compare the
 * recording with a list joined from small helpers. A redraw runs in a fixed order: white
 * background, ordinary edges, the selected vertex's edges in red, black pen and font, then
 * vertices with their names. Canvas state carries over between redraws, so some tests check what
 * one leaves behind. Others draw at the limits of 32-bit integers, where drawing stops with
 * IntOverflowError and keeps the operations already issued.
 */
#include "model/graph.h"

#include "support/model_recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {
using Kind = CanvasOp::Kind;
using Ops = std::vector<CanvasOp>;

// Fill of a vertex that is not selected; svetloCervena is the fill of the selected one.
constexpr TColor zelena{116, 221, 83};
constexpr TColor svetloCervena{238, 120, 100};
// Used as the canvas's initial font colour. Kresli does not set it, so a test can tell the font
// the canvas came with from one set by a redraw.
constexpr TColor modra{0, 0, 255};
constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();

struct Bod
{
    std::int32_t x, y;
};

// The line of an edge and its arrow head: two strokes from the tip.
Ops ciaraSoSipkou(Bod z, Bod ciel, Bod hrot, Bod prvy, Bod druhy)
{
    // The pen goes back to the tip before the second stroke, so an edge is six operations, and
    // seven with its weight. The indices used in the tests below count on that.
    return {op::moveTo(z.x, z.y),       op::lineTo(ciel.x, ciel.y), op::moveTo(hrot.x, hrot.y),
            op::lineTo(prvy.x, prvy.y), op::moveTo(hrot.x, hrot.y), op::lineTo(druhy.x, druhy.y)};
}

// Joins the pieces in the order given, so an expected redraw reads as background, edges and
// vertices. An empty piece adds nothing.
Ops spoj(std::initializer_list<Ops> casti)
{
    Ops out;
    for (const Ops& cast : casti)
        out.insert(out.end(), cast.begin(), cast.end());
    return out;
}

// Copies pocet operations from index od. Nothing is checked here: od + pocet must not exceed
// ops.size(), or the iterators run past the end.
Ops vyrez(const Ops& ops, std::size_t od, std::size_t pocet)
{
    return Ops(ops.begin() + static_cast<std::ptrdiff_t>(od),
               ops.begin() + static_cast<std::ptrdiff_t>(od + pocet));
}

// A worked edge: its two ends, where its arrow head's tip and strokes end, and where its
// weight is written.
struct PracovanaHrana
{
    const char* nazov;
    // The tip lies 10 back from the target, and the strokes end about 9 further back and 5 to
    // either side: for "right", 100 - 10 = 90, then 90 - 9 = 81 with y 5 and -5. On each axis the
    // weight stands at the source + 2 * (difference div 3): 100 div 3 = 33 gives x = 66.
    Bod z, ciel, hrot, prvy, druhy, vaha;
};

// GoogleTest finds PrintTo through the namespace of the type, so it has to stay in the same one as
// PracovanaHrana. A failing case then shows its two ends.
void PrintTo(const PracovanaHrana& p, std::ostream* out)
{
    *out << '(' << p.z.x << ", " << p.z.y << ") to (" << p.ciel.x << ", " << p.ciel.y << ')';
}

class WorkedEdgeTest : public testing::TestWithParam<PracovanaHrana>
{
};
} // namespace

TEST_P(WorkedEdgeTest, arrowHeadIsDrawnStrokeByStroke)
{
    const PracovanaHrana& h = GetParam();
    // The size decides the background fill and does not limit the strokes: the case "short" ends
    // them at negative coordinates.
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    // Issues the line and the arrow head with no weight and no change of pen, brush or font, so
    // the recording holds nothing but the six operations.
    g.KresliHranu(h.z.x, h.z.y, h.ciel.x, h.ciel.y);
    EXPECT_EQ(platno.ops(), ciaraSoSipkou(h.z, h.ciel, h.hrot, h.prvy, h.druhy));
}

TEST_P(WorkedEdgeTest, redrawWritesTheWeightRightAfterItsEdge)
{
    const PracovanaHrana& h = GetParam();
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    // Names are on in a new graph and would add a white brush and a text after each circle.
    g.ZobrazNazvy = false;
    g.PridajVrchol("Z", h.z.x, h.z.y);
    g.PridajVrchol("C", h.ciel.x, h.ciel.y);
    // Positions passed to DajVrchol start at 1 and follow the order in which the vertices were
    // added.
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 5);
    g.Kresli();

    // Pen and font are set to black after the edges, not before them. The circles come last, so
    // they are painted over the ends of the lines; they reach 10 to each side of the centre.
    const Ops ocakavane = spoj({
        {op::brushColor(clWhite), op::fillRect(0, 0, 300, 200)},
        ciaraSoSipkou(h.z, h.ciel, h.hrot, h.prvy, h.druhy),
        {op::textOut(h.vaha.x, h.vaha.y, "5")},
        {op::penColor(clBlack), op::fontColor(clBlack)},
        {op::brushColor(zelena), op::ellipse(h.z.x - 10, h.z.y - 10, h.z.x + 10, h.z.y + 10)},
        {op::brushColor(zelena),
         op::ellipse(h.ciel.x - 10, h.ciel.y - 10, h.ciel.x + 10, h.ciel.y + 10)},
    });
    EXPECT_EQ(platno.ops(), ocakavane);
}

// The weight in "slanting" also shows that the division comes before the doubling: 17 div 3 = 5,
// so y = 3 + 10 = 13, while 34 div 3 = 11 would give 14. In "coincident" the length is 0 and there
// is no direction, so the whole head has to fall on the one point without a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Edges, WorkedEdgeTest,
    testing::Values(
        PracovanaHrana{"right", {0, 0}, {100, 0}, {90, 0}, {81, 5}, {81, -5}, {66, 0}},
        PracovanaHrana{"left", {100, 0}, {0, 0}, {10, 0}, {19, -5}, {19, 5}, {34, 0}},
        // Tip and offsets rounded apart: the rounded sum would end the first stroke at (3, 12).
        PracovanaHrana{"slanting", {0, 3}, {20, 20}, {12, 14}, {2, 12}, {9, 5}, {12, 13}},
        // -100 div 3 is -33: a floor would put the weight at (32, 32).
        PracovanaHrana{"upLeft", {100, 100}, {0, 0}, {7, 7}, {17, 10}, {10, 17}, {34, 34}},
        PracovanaHrana{
            "down", {200, 100}, {200, 200}, {200, 190}, {195, 181}, {205, 181}, {200, 166}},
        // Shorter than the radius: the tip lies beyond the source and nothing is clamped.
        PracovanaHrana{"short", {0, 0}, {4, 3}, {-4, -3}, {-14, -4}, {-8, -12}, {2, 2}},
        PracovanaHrana{"coincident", {50, 60}, {50, 60}, {50, 60}, {50, 60}, {50, 60}, {50, 60}}),
    [](const testing::TestParamInfo<PracovanaHrana>& pripad) { return pripad.param.nazov; });

// Both ends of a loop are the same point, so the differences are 0 and the tip, the strokes and
// the weight land on the centre. The six operations are still issued.
TEST(GraphDrawing, selfLoopCollapsesToItsVertexCentre)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    g.ZobrazNazvy = false;
    g.PridajVrchol("A", 40, 30);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(1), 8);
    g.Kresli();
    const Bod a{40, 30};
    // Skips the two background operations and takes the edge's six and its weight.
    EXPECT_EQ(vyrez(platno.ops(), 2, 7),
              spoj({ciaraSoSipkou(a, a, a, a, a), {op::textOut(40, 30, "8")}}));
}

TEST(GraphDrawing, weightIsPlainDecimalText)
{
    // Each value gets a new canvas and graph, so index 8 stays the weight: two background
    // operations and six of the edge come before it. Its x is 2 * (99 div 3) = 66. The negative of
    // minInt does not fit 32 bits, so a conversion that first drops the sign would go wrong on it.
    for (std::int32_t vaha : {0, 7, 10, -3, maxInt, minInt}) {
        RecordingCanvas platno(300, 200);
        TGraf g(&platno);
        g.PridajVrchol("A", 0, 0);
        g.PridajVrchol("B", 99, 0);
        g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), vaha);
        g.Kresli();
        EXPECT_EQ(platno.ops().at(8), op::textOut(66, 0, std::to_string(vaha)));
    }
}

TEST(GraphDrawing, emptyGraphOnlyWhitensTheCanvas)
{
    // The canvas starts with a blue font, so the black one at the end must come from the redraw,
    // even with nothing to draw.
    RecordingCanvas platno(320, 240, modra);
    TGraf g(&platno);
    g.Kresli();
    EXPECT_EQ(platno.ops(), (Ops{op::brushColor(clWhite), op::fillRect(0, 0, 320, 240),
                                 op::penColor(clBlack), op::fontColor(clBlack)}));
    EXPECT_EQ(platno.state(), (CanvasState{clBlack, 1, clWhite, clBlack}));
}

TEST(GraphDrawing, backgroundFollowsTheCanvasSizeAtEachRedraw)
{
    RecordingCanvas platno(320, 240);
    TGraf g(&platno);
    g.Kresli();
    platno.resize(50, 700);
    g.Kresli();
    EXPECT_EQ(platno.ops().at(1), op::fillRect(0, 0, 320, 240));
    // An empty graph takes four operations per redraw, so the second background fill is at 4 + 1 =
    // 5.
    EXPECT_EQ(platno.ops().at(5), op::fillRect(0, 0, 50, 700));
}

TEST(GraphDrawing, oneVertexWithItsName)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    g.PridajVrchol("Vrchol1", 100, 50);
    g.Kresli();
    // The name starts 35 left of the centre and 26 above it: 100 - 35 = 65 and 50 - 26 = 24. The
    // one-letter names in vrcholySMenami have the same offset, so it does not depend on the
    // length.
    const Ops ocakavane{op::brushColor(clWhite), op::fillRect(0, 0, 300, 200),
                        op::penColor(clBlack),   op::fontColor(clBlack),
                        op::brushColor(zelena),  op::ellipse(90, 40, 110, 60),
                        op::brushColor(clWhite), op::textOut(65, 24, "Vrchol1")};
    // An ASSERT, because indices 5 and 7 below stand for the circle and the name just when the
    // list is as expected.
    ASSERT_EQ(platno.ops(), ocakavane);
    EXPECT_EQ(platno.stateAt(5), (CanvasState{clBlack, 1, zelena, clBlack})) << "the circle";
    EXPECT_EQ(platno.stateAt(7), (CanvasState{clBlack, 1, clWhite, clBlack})) << "the name";
    EXPECT_EQ(platno.state(), (CanvasState{clBlack, 1, clWhite, clBlack}));
}

TEST(GraphDrawing, oneVertexWithoutNames)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    g.ZobrazNazvy = false;
    g.PridajVrchol("Vrchol1", 100, 50);
    g.Kresli();
    EXPECT_EQ(platno.ops(),
              (Ops{op::brushColor(clWhite), op::fillRect(0, 0, 300, 200), op::penColor(clBlack),
                   op::fontColor(clBlack), op::brushColor(zelena), op::ellipse(90, 40, 110, 60)}));
    // With no name to write, the brush is not set back to white and keeps the colour of the last
    // circle.
    EXPECT_EQ(platno.state(), (CanvasState{clBlack, 1, zelena, clBlack}));
}

namespace {
// A at (100, 100), B at (200, 100), C at (200, 200); edges A->B 1, B->A 2, B->C 3, C->B 4.
// The expected operations of each edge, worked out by hand.
const Ops hranaAB = spoj({ciaraSoSipkou({100, 100}, {200, 100}, {190, 100}, {181, 105}, {181, 95}),
                          {op::textOut(166, 100, "1")}});
// Runs along the same line as A->B, but the weights stay apart: two thirds of the way from the
// source is 166 one way and 200 - 66 = 134 the other.
const Ops hranaBA = spoj({ciaraSoSipkou({200, 100}, {100, 100}, {110, 100}, {119, 95}, {119, 105}),
                          {op::textOut(134, 100, "2")}});
const Ops hranaBC = spoj({ciaraSoSipkou({200, 100}, {200, 200}, {200, 190}, {195, 181}, {205, 181}),
                          {op::textOut(200, 166, "3")}});
const Ops hranaCB = spoj({ciaraSoSipkou({200, 200}, {200, 100}, {200, 110}, {205, 119}, {195, 119}),
                          {op::textOut(200, 134, "4")}});

// Edges are added in the order in which a redraw walks them, by source vertex and then by
// insertion, so without a selection the weights come out as 1, 2, 3, 4.
void postavTrojuholnik(TGraf& g)
{
    g.PridajVrchol("A", 100, 100);
    g.PridajVrchol("B", 200, 100);
    g.PridajVrchol("C", 200, 200);
    TVrchol *a = g.DajVrchol(1), *b = g.DajVrchol(2), *c = g.DajVrchol(3);
    g.PridajHranu(a, b, 1);
    g.PridajHranu(b, a, 2);
    g.PridajHranu(b, c, 3);
    g.PridajHranu(c, b, 4);
}

// The brush turns white for a name, so each circle has to set its own fill again.
Ops vrcholySMenami(TColor farbaB)
{
    return {op::brushColor(zelena),  op::ellipse(90, 90, 110, 110),
            op::brushColor(clWhite), op::textOut(65, 74, "A"),
            op::brushColor(farbaB),  op::ellipse(190, 90, 210, 110),
            op::brushColor(clWhite), op::textOut(165, 74, "B"),
            op::brushColor(zelena),  op::ellipse(190, 190, 210, 210),
            op::brushColor(clWhite), op::textOut(165, 174, "C")};
}
} // namespace

TEST(GraphDrawing, passesRunInOrderWithTheSelectedVertexsEdgesLast)
{
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    postavTrojuholnik(g);
    g.Oznaceny = g.DajVrchol(2);
    g.Kresli();

    const Ops ocakavane = spoj({
        {op::brushColor(clWhite), op::fillRect(0, 0, 400, 300)},
        hranaAB,
        hranaCB, // into the selected vertex: an ordinary edge
        {op::penColor(clRed), op::penWidth(2), op::fontColor(clRed)},
        hranaBA,
        hranaBC,
        {op::penWidth(1)},
        {op::penColor(clBlack), op::fontColor(clBlack)},
        vrcholySMenami(svetloCervena),
    });
    ASSERT_EQ(platno.ops(), ocakavane);

    // Ordinary edges in the canvas's pen as created, the selected vertex's in red, 2 wide.
    const CanvasState obycajna{clBlack, 1, clWhite, clBlack};
    // The brush is still white from the background, since the edge passes do not touch it.
    const CanvasState cervena{clRed, 2, clWhite, clRed};
    // Indices 0 and 1 are the background, 2 to 15 the seven operations each of A->B and C->B, 16
    // to 18 the switch to red, and 19 to 32 the two edges of B.
    for (std::size_t i = 2; i < 16; ++i)
        EXPECT_EQ(platno.stateAt(i), obycajna) << "op " << i;
    for (std::size_t i = 19; i < 33; ++i)
        EXPECT_EQ(platno.stateAt(i), cervena) << "op " << i;
    EXPECT_EQ(platno.state(), (CanvasState{clBlack, 1, clWhite, clBlack}));
}

// With nothing selected the red pass is left out completely, including its pen width.
TEST(GraphDrawing, withoutSelectionEveryEdgeIsOrdinaryInListOrder)
{
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    postavTrojuholnik(g);
    g.Kresli();
    EXPECT_EQ(platno.ops(), spoj({
                                {op::brushColor(clWhite), op::fillRect(0, 0, 400, 300)},
                                hranaAB,
                                hranaBA,
                                hranaBC,
                                hranaCB,
                                {op::penColor(clBlack), op::fontColor(clBlack)},
                                vrcholySMenami(zelena),
                            }));
}

TEST(GraphDrawing, selectedVertexWithoutEdgesChangesOnlyItsFill)
{
    RecordingCanvas platno(400, 300);
    TGraf g(&platno);
    g.PridajVrchol("A", 100, 100);
    g.PridajVrchol("B", 200, 100);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 1);
    // B has an incoming edge and no outgoing one. The red pen, width and font are still set and
    // the width reset, with nothing drawn in between: the pass depends on there being a selection,
    // not on its edges.
    g.Oznaceny = g.DajVrchol(2);
    g.Kresli();
    EXPECT_EQ(platno.ops(),
              spoj({{op::brushColor(clWhite), op::fillRect(0, 0, 400, 300)},
                    hranaAB,
                    {op::penColor(clRed), op::penWidth(2), op::fontColor(clRed), op::penWidth(1)},
                    {op::penColor(clBlack), op::fontColor(clBlack)},
                    {op::brushColor(zelena), op::ellipse(90, 90, 110, 110), op::brushColor(clWhite),
                     op::textOut(65, 74, "A"), op::brushColor(svetloCervena),
                     op::ellipse(190, 90, 210, 110), op::brushColor(clWhite),
                     op::textOut(165, 74, "B")}}));
    // Indices 2 to 8 are the six operations of A->B and its weight.
    for (std::size_t i = 2; i < 9; ++i)
        EXPECT_EQ(platno.stateAt(i).penColor, clBlack) << "the edge into B stays black";
}

TEST(GraphDrawing, firstEdgePassUsesWhateverTheCanvasHolds)
{
    // A canvas as created, whose default text colour is not black.
    RecordingCanvas platno(400, 300, modra);
    TGraf g(&platno);
    g.PridajVrchol("A", 100, 100);
    g.PridajVrchol("B", 200, 100);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 1);

    g.Kresli();
    ASSERT_EQ(platno.ops().at(8), op::textOut(166, 100, "1"));
    EXPECT_EQ(platno.stateAt(8), (CanvasState{clBlack, 1, clWhite, modra}));

    // Drops the recording but not the canvas state: indices start from 0 again, while the black
    // font left by the first redraw is still in effect.
    platno.clearOps();
    g.Kresli();
    ASSERT_EQ(platno.ops().at(8), op::textOut(166, 100, "1"));
    EXPECT_EQ(platno.stateAt(8), (CanvasState{clBlack, 1, clWhite, clBlack}))
        << "the second redraw writes with what the first left";

    // Nothing in the first pass sets the pen either.
    platno.setPenColor(zelena);
    platno.setPenWidth(3);
    // Cleared after the pen is changed from outside, so that index 2 is again the first operation
    // of the edge.
    platno.clearOps();
    g.Kresli();
    // Black is not set until the edges are done, so they come out in the green pen, 3 wide, that
    // the test put there.
    for (std::size_t i = 2; i < 8; ++i)
        EXPECT_EQ(platno.stateAt(i), (CanvasState{zelena, 3, clWhite, clBlack})) << "op " << i;
}

namespace {
struct KoniecKreslenia
{
    const char* nazov;
    bool mena;
    int oznaceny; // position of the selected vertex, 0 for none
    // The brush expected at the end: white after a name, otherwise the fill of the last vertex,
    // which is C.
    TColor stetec;
};

void PrintTo(const KoniecKreslenia& p, std::ostream* out)
{
    *out << p.nazov;
}

class StateAfterRedrawTest : public testing::TestWithParam<KoniecKreslenia>
{
};
} // namespace

TEST_P(StateAfterRedrawTest, penAndFontEndBlackBrushAsLastFilled)
{
    const KoniecKreslenia& p = GetParam();
    RecordingCanvas platno(400, 300, modra);
    TGraf g(&platno);
    g.ZobrazNazvy = p.mena;
    postavTrojuholnik(g);
    // The cases without a selection count on DajVrchol giving no vertex for 0, as positions start
    // at 1.
    g.Oznaceny = g.DajVrchol(p.oznaceny);
    g.Kresli();
    EXPECT_EQ(platno.state(), (CanvasState{clBlack, 1, p.stetec, clBlack}));
}

// The selection shows in the final brush just when names are off and the last vertex is the
// selected one. With A selected, C is still filled green after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateAfterRedrawTest,
    testing::Values(KoniecKreslenia{"names", true, 0, clWhite},
                    KoniecKreslenia{"namesLastSelected", true, 3, clWhite},
                    KoniecKreslenia{"noNames", false, 0, zelena},
                    KoniecKreslenia{"noNamesFirstSelected", false, 1, zelena},
                    KoniecKreslenia{"noNamesLastSelected", false, 3, svetloCervena}),
    [](const testing::TestParamInfo<KoniecKreslenia>& pripad) { return pripad.param.nazov; });

namespace {
struct Pretecenie
{
    const char* nazov;
    std::int32_t x1, y1, x2, y2;
    std::size_t vykonane; // operations issued before the overflow
};

void PrintTo(const Pretecenie& p, std::ostream* out)
{
    *out << '(' << p.x1 << ", " << p.y1 << ") to (" << p.x2 << ", " << p.y2 << ')';
}

class EdgeOverflowTest : public testing::TestWithParam<Pretecenie>
{
};
} // namespace

TEST_P(EdgeOverflowTest, stopsAtTheFirstValueOutOfRange)
{
    const Pretecenie& p = GetParam();
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    EXPECT_THROW(g.KresliHranu(p.x1, p.y1, p.x2, p.y2), IntOverflowError);
    // An ASSERT, so that at(0) and at(1) are not asked of a shorter list. What was issued before
    // the overflow, the line itself included, stays recorded.
    ASSERT_EQ(platno.ops().size(), p.vykonane);
    EXPECT_EQ(platno.ops().at(0), op::moveTo(p.x1, p.y1));
    EXPECT_EQ(platno.ops().at(1), op::lineTo(p.x2, p.y2));
}

// "difference" needs 2000000000 + 2000000000. "tip" points left, so its tip would be at maxInt - 5
// + 10. "firstStroke" has its tip exactly at maxInt, which fits, but the stroke ends 9 further
// right. "secondStroke" points down at x = maxInt - 4: the first stroke goes 5 to the left and
// fits, the second would need maxInt + 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeOverflowTest,
    testing::Values(Pretecenie{"difference", -2000000000, 0, 2000000000, 0, 2},
                    Pretecenie{"tip", maxInt, 0, maxInt - 5, 0, 2},
                    Pretecenie{"firstStroke", maxInt, 0, maxInt - 10, 0, 3},
                    Pretecenie{"secondStroke", maxInt - 4, 0, maxInt - 4, 1000, 5}),
    [](const testing::TestParamInfo<Pretecenie>& pripad) { return pripad.param.nazov; });

TEST(GraphDrawing, overflowStopsTheRedrawAndKeepsWhatWasDrawn)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    g.ZobrazNazvy = false;
    g.PridajVrchol("A", 100, 100);
    g.PridajVrchol("B", 200, 100);
    // Its circle would reach maxInt - 5 + 10, out of range. It is added last and has no edge, so
    // A, B and the edge between them are drawn before the exception.
    g.PridajVrchol("Z", maxInt - 5, 50);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 1);
    EXPECT_THROW(g.Kresli(), IntOverflowError);
    // The last operation is the fill colour for Z: the brush is already set when the circle fails,
    // and nothing is taken back.
    EXPECT_EQ(platno.ops(), spoj({{op::brushColor(clWhite), op::fillRect(0, 0, 300, 200)},
                                  hranaAB,
                                  {op::penColor(clBlack), op::fontColor(clBlack)},
                                  {op::brushColor(zelena), op::ellipse(90, 90, 110, 110)},
                                  {op::brushColor(zelena), op::ellipse(190, 90, 210, 110)},
                                  {op::brushColor(zelena)}}));
}

TEST(GraphDrawing, overflowOfANamePositionStopsBeforeTheName)
{
    RecordingCanvas platno(300, 200);
    TGraf g(&platno);
    // The circle just fits, from minInt + 10 to minInt + 30, but the name would start at minInt +
    // 20 - 35, below the range. A stands later in the list and is not reached.
    g.PridajVrchol("Z", minInt + 20, 50);
    g.PridajVrchol("A", 100, 100);
    EXPECT_THROW(g.Kresli(), IntOverflowError);
    // Leaves out the first four operations, the background and the black pen and font; there are
    // no edges.
    EXPECT_EQ(vyrez(platno.ops(), 4, platno.ops().size() - 4),
              (Ops{op::brushColor(zelena), op::ellipse(minInt + 10, 40, minInt + 30, 60),
                   op::brushColor(clWhite)}));
}
