// A result drawn over the graph: nothing over it leaves the window's picture; edges, fills
// and texts come after it with their own pen, the pen left as the window leaves it.

#include "model/graph.h"
#include "support/model_recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
void twoVerticesTwoEdges(TGraf& g)
{
    g.PridajVrchol("A", 40, 50);
    g.PridajVrchol("B", 200, 120);
    g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 3);
    g.PridajHranu(g.DajVrchol(2), g.DajVrchol(1), -1);
}

// The operations of drawing the two-vertex graph once, with `highlight` over it if given.
std::vector<CanvasOp> drawn(const TZvyraznenie* highlight)
{
    TGraf g(nullptr);
    twoVerticesTwoEdges(g);
    RecordingCanvas canvas(300, 200);
    if (highlight == nullptr)
        g.KresliNa(canvas);
    else
        g.KresliNa(canvas, *highlight);
    return canvas.ops();
}

TEST(GraphHighlight, nothingToShow_drawsExactlyThePicture)
{
    TZvyraznenie empty;
    empty.FarbyVrcholov.resize(2); // entries without a colour
    empty.Popisy.resize(2);        // and without a text
    EXPECT_TRUE(empty.JePrazdne());
    EXPECT_EQ(drawn(&empty), drawn(nullptr));
}

TEST(GraphHighlight, edgeFillAndText_comeAfterThePictureWithTheirOwnPen)
{
    constexpr TColor blue{0, 90, 200};
    constexpr TColor yellow{255, 215, 0};
    TZvyraznenie z;
    z.Hrany.push_back({1, blue, 3, "2/5"}); // the second edge, B->A, with a text of its own
    z.FarbyVrcholov = {std::nullopt, yellow};
    z.Popisy = {"d=0", ""};
    ASSERT_FALSE(z.JePrazdne());

    const std::vector<CanvasOp> plain = drawn(nullptr);
    const std::vector<CanvasOp> ops = drawn(&z);
    ASSERT_GT(ops.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), ops.begin()));
    const std::vector<CanvasOp> over(ops.begin() + static_cast<std::ptrdiff_t>(plain.size()),
                                     ops.end());

    const std::vector<CanvasOp> start = {op::penColor(blue), op::penWidth(3), op::fontColor(blue),
                                         op::moveTo(200, 120), op::lineTo(40, 50)};
    ASSERT_GE(over.size(), start.size());
    EXPECT_TRUE(std::equal(start.begin(), start.end(), over.begin()));
    // The edge's text in place of its weight, two thirds of the way from B to A.
    EXPECT_NE(std::find(over.begin(), over.end(), op::textOut(94, 74, "2/5")), over.end());
    // Both vertices again over the thick edge, B filled yellow, A as the window fills it.
    EXPECT_NE(std::find(over.begin(), over.end(), op::brushColor(yellow)), over.end());
    EXPECT_EQ(std::count_if(over.begin(), over.end(),
                            [](const CanvasOp& o) { return o.kind == CanvasOp::Kind::Ellipse; }),
              2);
    // The text beside A, just right of its circle; then the pen as the window leaves it.
    EXPECT_EQ(over.back(), op::textOut(53, 44, "d=0"));
    RecordingCanvas canvas(300, 200);
    TGraf h(nullptr);
    twoVerticesTwoEdges(h);
    h.KresliNa(canvas, z);
    EXPECT_EQ(canvas.state().penColor, clBlack);
    EXPECT_EQ(canvas.state().penWidth, 1);
    EXPECT_EQ(canvas.state().fontColor, clBlack);
}
} // namespace
