#include "model/graph.h"
#include "model/graph_fitting.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace {
struct Point
{
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Point&) const = default;
};

void PrintTo(const Point& p, std::ostream* out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}

// `PrisposobPolohy` on vertices at `points`, the positions it gives.
std::vector<Point> fitted(const std::vector<Point>& points, std::int32_t width, std::int32_t height)
{
    TGraf g(nullptr);
    for (const Point& p : points)
        g.PridajVrchol("v", p.x, p.y);
    PrisposobPolohy(g, width, height);
    std::vector<Point> out;
    for (const TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        out.push_back({v->X, v->Y});
    return out;
}

struct FitCase
{
    const char* what;
    std::vector<Point> points;
    std::int32_t width;
    std::int32_t height;
    std::vector<Point> expected;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.what;
}

class FitPositions : public ::testing::TestWithParam<FitCase>
{
};

// The box for 706x493 is x 10..695, y 10..482: 685 by 472 pixels.
TEST_P(FitPositions, movesAndScalesIntoTheMarginedBox)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fitted(c.points, c.width, c.height), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitPositions,
    ::testing::Values(
        // 4000 by 2000: the width limits the scale (685/4000), the height is centred.
        FitCase{"wideFarAway",
                {{5000, -3000}, {9000, -1000}, {7000, -2000}},
                706,
                493,
                {{10, 75}, {695, 417}, {353, 246}}},
        // 10 by 100: the height limits it, the width is centred.
        FitCase{"tallSmall", {{0, 0}, {10, 100}}, 706, 493, {{329, 10}, {376, 482}}},
        FitCase{"singleVertex", {{-7, 123456}}, 706, 493, {{353, 246}}},
        FitCase{"allAtOnePoint", {{40, 40}, {40, 40}}, 706, 493, {{353, 246}, {353, 246}}},
        // A horizontal line: only the width sets the scale.
        FitCase{"horizontalLine", {{0, 5}, {1, 5}}, 706, 493, {{10, 246}, {695, 246}}},
        // The whole 32-bit range, both ways, on the largest surface: no overflow anywhere.
        FitCase{"int32Extremes",
                {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}, {0, 0}},
                16384,
                16384,
                {{10, 16373}, {16373, 10}, {8192, 8192}}},
        // A surface smaller than the margins: everything to its middle.
        FitCase{"surfaceSmallerThanMargins", {{0, 0}, {100, 50}}, 5, 1, {{2, 0}, {2, 0}}}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return param.param.what; });

// A name is written from 35 left of the centre and 26 above it: the box keeps room for that,
// and right of the centre for the widest name's rest; a short name needs only the circle.
TEST(FitWithNames, boxKeepsEveryNameOnTheSurface)
{
    struct Case
    {
        std::int32_t nameWidth, nameHeight, width, height;
        double left, top, boxWidth, boxHeight;
    };
    const Case cases[] = {
        {100, 16, 706, 493, 35, 26, 706 - 1 - 65 - 35, 493 - 1 - 10 - 26},
        {20, 40, 706, 493, 35, 26, 706 - 1 - 10 - 35, 493 - 1 - 14 - 26},
        {300, 16, 300, 200, 149.5, 26, 0, 200 - 1 - 10 - 26}, // too narrow: the middle
    };
    for (const Case& c : cases) {
        const TPlochaStredov box =
            PlochaStredov(c.width, c.height, OkrajeSNazvom(c.nameWidth, c.nameHeight));
        EXPECT_EQ(box.Vlavo, c.left) << c.nameWidth;
        EXPECT_EQ(box.Hore, c.top) << c.nameWidth;
        EXPECT_EQ(box.Sirka, c.boxWidth) << c.nameWidth;
        EXPECT_EQ(box.Vyska, c.boxHeight) << c.nameWidth;
    }
}
} // namespace
