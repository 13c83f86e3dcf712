// Single canvas operations, the fast canvas against a plain QPainter drawing: lines of every
// direction, length and place, texts, ellipses and fills, at the edges and beyond, on bitmaps
// of every device pixel ratio a desktop gives (each suite runs at 1, 1.5 and 2).
#include "raster/canvas_surfaces.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {
// The device pixel ratio is each test's parameter.
class AtRatio : public ::testing::TestWithParam<qreal>
{
};
// TEST_P takes the fixture's class name as the suite name, so the empty classes derived from
// AtRatio do nothing but split the tests into suites that can be filtered apart. A new fixture
// needs its own INSTANTIATE_TEST_SUITE_P at the end of the file, or its tests get no ratios to run
// at.
class LinePixels : public AtRatio
{
};
class TextPixels : public AtRatio
{
};
class EllipsePixels : public AtRatio
{
};
class CanvasPixels : public AtRatio
{
};

// ---- One-pixel lines -------------------------------------------------------------------

struct Line
{
    // The ends may lie anywhere from INT_MIN to INT_MAX. The tests hand them on without adding or
    // subtracting, since even x2 - x1 can overflow 32 bits.
    std::int32_t x1, y1, x2, y2;
};

// Has the same signature as drawWideLines, so compareEveryDirection can take either. It sets no
// pen and neither compares nor clears: the caller checks same() and then clears before the next
// lines.
void drawLines(TwoSurfaces& surfaces, const std::vector<Line>& lines)
{
    surfaces.draw([&](Canvas& c) {
        for (const Line& l : lines) {
            c.moveTo(l.x1, l.y1);
            c.lineTo(l.x2, l.y2);
        }
    });
}

// Lines from the surface's middle in 96 directions and each of these lengths, one at a time.
void compareEveryDirection(qreal ratio, std::initializer_list<double> lengths,
                           void (*draw)(TwoSurfaces&, const std::vector<Line>&))
{
    TwoSurfaces surfaces(defaultSurface, ratio);
    const QPoint centre(353, 246);
    for (double length : lengths) {
        for (int step = 0; step < 96; ++step) {
            // One step is 3.75 degrees, so steps 0, 24, 48 and 72 lie along the axes and 12, 36,
            // 60 and 84 on the diagonals. As y grows downwards, step 24 points down.
            const double angle = step * (2 * M_PI / 96);
            // Rounding to the nearest pixel keeps short lines from shrinking to points: length 1
            // at step 12 gives offsets of 0.707, which round to (1, 1), where cutting off the
            // fraction would give (0, 0). Length 2.5 at step 6 gives (2.31, 0.96), so the line
            // ends at (355, 247).
            const Line line{
                centre.x(), centre.y(),
                centre.x() + static_cast<std::int32_t>(std::lround(length * std::cos(angle))),
                centre.y() + static_cast<std::int32_t>(std::lround(length * std::sin(angle)))};
            draw(surfaces, {line});
            ASSERT_TRUE(surfaces.same()) << "length " << length << ", step " << step;
            // All these lines start at the same pixel, so without clearing, a pixel missing near
            // the centre could be hidden by a line drawn earlier.
            surfaces.clear();
        }
    }
}

TEST_P(LinePixels, everyDirectionAndLengthFromInsideTheSurface)
{
    // The lengths differ in where the line ends: from (353, 246), length 300 ends inside to the
    // right, at x = 653, but below the surface when it points down, at y = 546. Length 5000 ends
    // outside in every direction, and the shortest ones cover only a few pixels.
    compareEveryDirection(GetParam(), {1.0, 1.6, 2.5, 7.0, 37.0, 180.0, 300.0, 5000.0}, drawLines);
}

TEST_P(LinePixels, axesDiagonalsAndPointsAtTheEdges)
{
    TwoSurfaces surfaces(defaultSurface, GetParam());
    const std::int32_t w = defaultSurface.width();
    const std::int32_t h = defaultSurface.height();
    // The lines come in pairs that lie on the last row or column inside and on the first one
    // outside, then exact diagonals, cut corners, points and lines of one or two pixels. The line
    // from (w + 2, h - 8) to (w - 8, h + 2) touches the surface only in its corner, from (w - 1, h
    // - 5) to (w - 5, h - 1).
    const std::vector<Line> lines = {
        {0, 0, w - 1, 0}, {0, h - 1, w - 1, h - 1},
        {0, 0, 0, h - 1}, {w - 1, 0, w - 1, h - 1},
        {-1, 5, -1, 100}, {w, 5, w, 100},
        {5, -1, 100, -1}, {5, h, 100, h},
        {0, 0, h, h},     {w - 1, 0, w - h, h - 1},
        {-3, -3, 3, 3},   {w + 2, h - 8, w - 8, h + 2},
        {0, 0, 0, 0},     {w - 1, h - 1, w - 1, h - 1},
        {-1, -1, -1, -1}, {w, h, w, h},
        {10, 10, 11, 10}, {10, 20, 10, 21},
        {10, 30, 11, 31}, {40, 40, 41, 42},
        {50, 50, 52, 51},
    };
    for (const Line& l : lines) {
        drawLines(surfaces, {l});
        ASSERT_TRUE(surfaces.same()) << l.x1 << ", " << l.y1 << " to " << l.x2 << ", " << l.y2;
        surfaces.clear();
    }
}

TEST_P(LinePixels, endsFarOffTheSurfaceAndAtTheLimitsOfTheRange)
{
    for (QSize size : {defaultSurface, maximisedSurface}) {
        TwoSurfaces surfaces(size, GetParam());
        const std::int32_t w = size.width();
        // From INT_MIN to INT_MAX a line spans 4294967295 pixels, more than 32 bits can hold with
        // a sign, so clipping and slope arithmetic has to be wider than the coordinates. Other
        // entries lie wholly outside, such as the one at INT_MIN + 1, which is only four columns
        // wide but almost 100000 rows tall.
        const std::vector<Line> lines = {
            {-100000, 5, 800, 300},
            {300, -2000000, 301, 2000000},
            {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
            {INT_MIN, 0, INT_MAX, 1},
            {0, INT_MAX, w - 1, INT_MIN},
            {INT_MAX, 7, 200, 300},
            {INT_MIN, INT_MAX, INT_MAX, INT_MIN},
            {INT_MIN + 1, 100, INT_MIN + 5, 100000},
            {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
            {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
            {INT_MAX, 0, INT_MIN, 0},
            {-50, -50, -10, -10},
            {-1000000, 40, 1000000, 41},
        };
        for (const Line& l : lines) {
            drawLines(surfaces, {l});
            ASSERT_TRUE(surfaces.same())
                << l.x1 << ", " << l.y1 << " to " << l.x2 << ", " << l.y2 << " on " << w;
            surfaces.clear();
        }
    }
}

// Many random lines, most of them cut by the edges, compared in small batches.
TEST_P(LinePixels, randomLinesAcrossAndAroundTheSurface)
{
    TwoSurfaces surfaces(QSize(97, 61), GetParam());
    std::mt19937 random(2024);
    // The kind sets how far the ends stray: 0 stays within 3 pixels of the surface, 1 within one
    // extent on either side (-97 to 194 for the width), 2 within 100000, and the rest use the
    // whole 32-bit range.
    auto coordinate = [&](int kind, std::int32_t extent) -> std::int32_t {
        switch (kind) {
        case 0:
            return std::uniform_int_distribution<std::int32_t>(-3, extent + 3)(random);
        case 1:
            return std::uniform_int_distribution<std::int32_t>(-extent, 2 * extent)(random);
        case 2:
            return std::uniform_int_distribution<std::int32_t>(-100000, 100000)(random);
        default:
            return std::uniform_int_distribution<std::int32_t>(INT_MIN, INT_MAX)(random);
        }
    };
    for (int batch = 0; batch < 400; ++batch) {
        // The kinds take turns, so each gets 100 of the 400 batches, that is 1000 lines. A batch
        // never mixes kinds, so its number in the failure message also tells how far out its lines
        // reach.
        const int kind = batch % 4;
        std::vector<Line> lines;
        lines.reserve(10);
        for (int i = 0; i < 10; ++i) {
            // Values in braces are evaluated from left to right, so the random numbers go to x1,
            // y1, x2 and y2 in that order. As arguments of a function call their order would be
            // unspecified, and the same seed could give other lines with another compiler.
            lines.push_back({coordinate(kind, 97), coordinate(kind, 61), coordinate(kind, 97),
                             coordinate(kind, 61)});
        }
        drawLines(surfaces, lines);
        ASSERT_TRUE(surfaces.same()) << "batch " << batch;
        surfaces.clear();
    }
}

// The fast canvas looks for each line's plan where the last redraw left it. Redraws that
// repeat the last one's lines, change one, shift them all, draw fewer or more, or draw them on
// a bitmap of another size or ratio must all still give QPainter's pixels, whatever number of
// plans the canvas keeps.
TEST_P(LinePixels, redrawsThatRepeatChangeOrShiftTheLastOnesLines)
{
    const QSize size(97, 61);
    std::mt19937 random(31);
    auto coordinate = [&](std::int32_t extent) {
        return std::uniform_int_distribution<std::int32_t>(-20, extent + 20)(random);
    };
    std::vector<Line> lines;
    lines.reserve(41);
    for (int i = 0; i < 40; ++i) {
        lines.push_back({coordinate(size.width()), coordinate(size.height()),
                         coordinate(size.width()), coordinate(size.height())});
    }
    lines.push_back({50, 30, 50, 30}); // a point
    // Lines across the surface, and each changed at one of its four coordinates.
    const Line across[][2] = {{{10, 10, 80, 50}, {40, 10, 80, 50}},
                              {{90, 5, 20, 55}, {90, 35, 20, 55}},
                              {{5, 50, 90, 10}, {5, 50, 60, 10}},
                              {{30, 5, 70, 55}, {30, 5, 70, 25}}};
    // Copied before the loop below, so that the two lists differ only in the places the loop
    // writes: 5, 8, 11 and 14, all among the 40 random lines. The four pairs change x1, y1, x2 and
    // y2 in turn, for example x1 from 10 to 40 in the first.
    std::vector<Line> changed = lines;
    for (std::size_t i = 0; i < std::size(across); ++i) {
        lines[5 + 3 * i] = across[i][0];
        changed[5 + 3 * i] = across[i][1];
    }
    // Taken after the loop has put its lines in. The extra line at the front moves each of the 41
    // others one place on, so line n of the last redraw is now at n + 1, and a plan looked up by
    // place alone would belong to its neighbour.
    std::vector<Line> shifted = lines;
    shifted.insert(shifted.begin(), Line{0, 0, 96, 60});
    const std::vector<Line> fewer(lines.begin(), lines.begin() + 10);
    // The second half is copied from lines and not from twice itself, because inserting a vector's
    // own range into it is not allowed. The list then has 82 lines, each found again 41 places
    // later.
    std::vector<Line> twice = lines;
    twice.insert(twice.end(), lines.begin(), lines.end());
    const std::pair<const char*, const std::vector<Line>*> redraws[] = {
        {"first", &lines}, {"same", &lines},      {"one changed", &changed},
        {"same", &lines},  {"shifted", &shifted}, {"same", &lines},
        {"fewer", &fewer}, {"twice", &twice},     {"same", &lines}};

    // Keeping 0 plans leaves nothing to reuse, and 5 is fewer than even the shortest list here, of
    // 10 lines, so each redraw goes past the limit partway through.
    for (const std::size_t kept : {LinePlanMemo::defaultMaxLines, std::size_t{0}, std::size_t{5}}) {
        CanvasCacheLimits limits;
        limits.linePlans = kept;
        // One pair of surfaces serves the whole sequence of redraws and the bitmap changes after
        // it. A new pair for each redraw would start with no plans kept, and reuse would go
        // untested.
        TwoSurfaces surfaces(size, GetParam(), limits);
        for (const auto& [name, drawn] : redraws) {
            drawLines(surfaces, *drawn);
            ASSERT_TRUE(surfaces.same()) << name << ", " << kept << " plans kept";
            surfaces.clear();
        }
        // Plans are cut to the bitmap they were made for.
        const std::pair<QSize, qreal> bitmaps[] = {{QSize(60, 61), GetParam()},
                                                   {QSize(97, 40), GetParam()},
                                                   {size, GetParam() == 2 ? 1.0 : 2.0},
                                                   {size, GetParam()}};
        for (const auto& [otherSize, ratio] : bitmaps) {
            // The canvases go on with whatever they kept from the bitmap before. A plan for 97
            // columns would run past the edge of the 60-column bitmap, and one for ratio 1 would
            // cover the wrong pixels at ratio 2. The last entry returns to the first size and
            // ratio.
            surfaces.replaceBitmaps(otherSize, ratio);
            drawLines(surfaces, lines);
            ASSERT_TRUE(surfaces.same()) << otherSize.width() << "x" << otherSize.height()
                                         << " at ratio " << ratio << ", " << kept << " plans kept";
        }
    }
}

// ---- Lines of a 2-pixel pen (round caps) -------------------------------------------------

void drawWideLines(TwoSurfaces& surfaces, const std::vector<Line>& lines)
{
    surfaces.draw([&](Canvas& c) {
        c.setPenColor(clRed);
        c.setPenWidth(2);
        for (const Line& l : lines) {
            c.moveTo(l.x1, l.y1);
            c.lineTo(l.x2, l.y2);
        }
        // The width goes back to 1 so that this helper does not leave a wide pen behind for later
        // drawing. The colour stays red.
        c.setPenWidth(1);
    });
}

TEST_P(LinePixels, twoPixelPenInEveryDirectionAndLength)
{
    // The longest line is 240 here, so no end leaves the surface: from row 246 it reaches rows 6
    // to 486. Lines at and over the edges have the next test to themselves.
    compareEveryDirection(GetParam(), {1.0, 1.6, 2.5, 7.0, 37.0, 180.0, 240.0}, drawWideLines);
}

// Ends on both sides of the margin within which the fast canvas leaves the line to QPainter,
// points among them.
TEST_P(LinePixels, twoPixelPenNearAndAcrossTheEdges)
{
    TwoSurfaces surfaces(QSize(97, 61), GetParam());
    std::mt19937 random(31);
    auto in = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (int batch = 0; batch < 300; ++batch) {
        std::vector<Line> lines;
        for (int i = 0; i < 8; ++i) {
            const std::int32_t x1 = in(-3, 100), y1 = in(-3, 64);
            // Each tenth batch holds nothing but points, which with a round-capped pen still leave
            // a mark. The other batches draw two more random numbers per line for the far end.
            lines.push_back(batch % 10 == 0 ? Line{x1, y1, x1, y1}
                                            : Line{x1, y1, in(-3, 100), in(-3, 64)});
        }
        drawWideLines(surfaces, lines);
        ASSERT_TRUE(surfaces.same()) << "batch " << batch;
        surfaces.clear();
    }
}

// ---- Texts ------------------------------------------------------------------------------

// Lines, then labels over them and over each other.
void drawBusyBackground(Canvas& c)
{
    c.setPenColor(clBlack);
    // The lines start above the surface and end below it, 60 columns further right, so they slant
    // through its whole height. At 9 columns apart they leave few places where a text box has only
    // plain background under it, so a box filled wrongly shows.
    for (std::int32_t i = -40; i < 760; i += 9) {
        c.moveTo(i, -5);
        c.lineTo(i + 60, 520);
    }
}

TEST_P(TextPixels, labelsAtTheEdgesAndAtNegativeCoordinates)
{
    TwoSurfaces surfaces(defaultSurface, GetParam());
    const std::int32_t w = defaultSurface.width();
    const std::int32_t h = defaultSurface.height();
    const char* texts[] = {"7", "-13", "2147483647", "Vrchol42", ""};
    // Each text is drawn at each pair of these positions, 5 x 12 x 10 = 600 calls, before one
    // comparison. At INT_MAX, adding the text's width to x no longer fits in 32 bits, and at
    // INT_MIN the same goes for taking anything away.
    const std::int32_t xs[] = {-60, -30, -7, -1, 0, 3, w - 5, w - 1, w, w + 10, INT_MIN, INT_MAX};
    const std::int32_t ys[] = {-20, -13, -1, 0, 2, h - 5, h - 1, h, INT_MIN, INT_MAX};
    surfaces.draw([&](Canvas& c) {
        drawBusyBackground(c);
        c.setFontColor(clRed);
        for (const char* text : texts) {
            for (std::int32_t x : xs) {
                for (std::int32_t y : ys)
                    c.textOut(x, y, text);
            }
        }
    });
    EXPECT_TRUE(surfaces.same());
}

TEST_P(TextPixels, overlappingLabelsInTheirOwnColours)
{
    TwoSurfaces surfaces(defaultSurface, GetParam());
    const TColor colours[] = {
        clBlack, clRed, clWhite, TColor{116, 221, 83}, TColor{238, 120, 100}, TColor{0, 0, 255}};
    surfaces.draw([&](Canvas& c) {
        drawBusyBackground(c);
        // The counter belongs to the operation itself, so each run of it starts from 0 and draws
        // the same labels. Declared outside, it would carry its value from one run into the next.
        int i = 0;
        for (std::int32_t y = 10; y < 200; y += 5) {
            for (std::int32_t x = 10; x < 300; x += 4, ++i) {
                // The font colour changes with each label and the brush colour after six, so 36
                // labels go through all pairs, also those where both are the same: label 1 is red
                // on red. The texts repeat after 13, from "-3" to "9", so a text meets all pairs
                // within 468 labels.
                c.setFontColor(colours[i % 6]);
                c.setBrushColor(colours[(i / 6 + 1) % 6]);
                c.textOut(x, y, std::to_string(i % 13 - 3));
            }
        }
    });
    EXPECT_TRUE(surfaces.same());
}

// Glyphs that reach outside their box blend with what lies there; such texts must still
// come out as QPainter draws them, also at the edges.
TEST_P(TextPixels, textsWhoseGlyphsLeaveTheirBox)
{
    TwoSurfaces surfaces(defaultSurface, GetParam());
    const std::string longName(255, 'W');
    const std::string texts[] = {"jgpqy", "Žltý kôň ďaleko", "ŠČŤŽÁ",
                                 "f",     "\xCC\x81",        "Vrchol\xCC\x81\xCC\x81\xCC\x81",
                                 longName};
    surfaces.draw([&](Canvas& c) {
        drawBusyBackground(c);
        std::int32_t y = -6;
        for (const std::string& text : texts) {
            for (std::int32_t x : {-4, 20, 90, 691}) {
                c.setFontColor(x < 50 ? clRed : clBlack);
                c.textOut(x, y, text);
                // The second copy lies 3 columns and 5 rows further on, so its box covers part of
                // the first one and its glyphs blend with text as well as with lines.
                c.textOut(x + 3, y + 5, text);
            }
            y += 80;
        }
        c.textOut(100, 486, "jgpqy");
    });
    EXPECT_TRUE(surfaces.same());
}

// ---- Ellipses ---------------------------------------------------------------------------

TEST_P(EllipsePixels, everySizeAndPlaceInTheirColours)
{
    TwoSurfaces surfaces(QSize(400, 300), GetParam());
    std::vector<QSize> boxes;
    for (int side = 1; side <= 40; ++side)
        boxes.push_back(QSize(side, side));
    // Beside the squares come flat and tall boxes, sizes around 256, boxes with no width or no
    // height, and one whose right side lies left of its left side.
    for (QSize box : {QSize(20, 7), QSize(3, 31), QSize(255, 256), QSize(256, 256), QSize(257, 20),
                      QSize(0, 20), QSize(20, 0), QSize(-20, 20)})
        boxes.push_back(box);
    // The first place is inside, the next two are cut by opposite corners, and the last two lie
    // outside. At (100, -257) a box 256 tall ends at row -1, the last one above the surface.
    const QPoint places[] = {{190, 140}, {-10, -10}, {395, 295}, {-300, 100}, {100, -257}};
    for (QSize box : boxes) {
        for (QPoint p : places) {
            for (int width : {1, 2}) {
                surfaces.draw([&](Canvas& c) {
                    c.setPenWidth(width);
                    c.setPenColor(width == 1 ? clBlack : clRed);
                    c.setBrushColor(TColor{116, 221, 83});
                    c.ellipse(p.x(), p.y(), p.x() + box.width(), p.y() + box.height());
                });
                ASSERT_TRUE(surfaces.same()) << box.width() << "x" << box.height() << " at "
                                             << p.x() << ", " << p.y() << ", pen " << width;
                surfaces.clear();
            }
        }
    }
}

// More kinds of circle and more texts than the canvas keeps rendered (limits made small, so
// that they are passed many times over): what it lets go of must come back the same.
TEST_P(CanvasPixels, moreCirclesAndTextsThanAreKept)
{
    TwoSurfaces surfaces(defaultSurface, GetParam(), CanvasCacheLimits{20'000, 8});
    surfaces.draw([](Canvas& c) {
        for (int i = 0; i < 300; ++i) {
            // The conversion to 8 bits wraps at 256, but the second channel keeps the colours
            // apart: circle 0 is (0, 0, 200) and circle 256 is (0, 85, 200). So each of the 300
            // circles is a kind of its own.
            c.setBrushColor(TColor{std::uint8_t(i), std::uint8_t(i / 3), 200});
            c.ellipse(i % 680, i % 470, i % 680 + 20, i % 470 + 20);
            const std::string name = "Vrchol" + std::to_string(i) + std::string(20, 'm');
            c.textOut(i % 50 - 10, i % 480, name);
            // Short texts seen before and after the canvas lets its texts go.
            c.setFontColor(TColor{std::uint8_t(i % 5 * 40), 0, 0});
            // The brush fills the box behind a text, so without this line the short texts would
            // take on the circle's colour and never come twice. With white there are just ten of
            // them, because i % 10 also settles i % 5: every "7" has a red of 80.
            c.setBrushColor(clWhite);
            c.textOut(600, i % 480, std::to_string(i % 10));
        }
    });
    EXPECT_TRUE(surfaces.same());
}

TEST_P(EllipsePixels, farOffTheSurfaceAndAtTheLimitsOfTheRange)
{
    TwoSurfaces surfaces(defaultSurface, GetParam());
    // Four boxes of 20 by 20 far outside, two of them touching the ends of the 32-bit range, and
    // one that crosses the surface but is 4294967295 wide, so its radii and centre cannot be
    // worked out in 32 bits.
    const std::int32_t boxes[][4] = {{INT_MIN, INT_MIN, INT_MIN + 20, INT_MIN + 20},
                                     {INT_MAX - 20, 10, INT_MAX, 30},
                                     {-2000000, 100, -1999980, 120},
                                     {100, 2000000, 120, 2000020},
                                     {INT_MIN, 0, INT_MAX, 493}};
    surfaces.draw([&](Canvas& c) {
        c.setBrushColor(TColor{238, 120, 100});
        for (const auto& b : boxes)
            c.ellipse(b[0], b[1], b[2], b[3]);
    });
    EXPECT_TRUE(surfaces.same());
}

// ---- Everything mixed --------------------------------------------------------------------

void drawRandomOperations(qreal ratio, CanvasCacheLimits limits)
{
    TwoSurfaces surfaces(QSize(211, 157), ratio, limits);
    std::mt19937 random(99);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto coordinate = [&](std::int32_t extent) -> std::int32_t {
        // One coordinate in eight comes from the whole 32-bit range, one in eight from within
        // 5000, and the other six lie within 30 pixels of the surface, so that most drawing leaves
        // marks that can be compared.
        switch (pick(8)) {
        case 0:
            return std::uniform_int_distribution<std::int32_t>(INT_MIN, INT_MAX)(random);
        case 1:
            return std::uniform_int_distribution<std::int32_t>(-5000, 5000)(random);
        default:
            return std::uniform_int_distribution<std::int32_t>(-30, extent + 30)(random);
        }
    };
    const TColor colours[] = {
        clBlack, clWhite, clRed, TColor{116, 221, 83}, TColor{238, 120, 100}, TColor{1, 2, 3}};
    const char* texts[] = {"1", "9", "-4", "Vrchol7", "", "gj", "Čaj"};

    for (int round = 0; round < 40; ++round) {
        // The operations are settled first and replayed afterwards, so the random numbers are
        // drawn once and each run of the list does the same. Calling pick or coordinate inside an
        // operation would give the two canvases different drawings.
        std::vector<std::function<void(Canvas&)>> operations;
        for (int i = 0; i < 60; ++i) {
            const std::int32_t a = coordinate(211), b = coordinate(157);
            const std::int32_t c2 = coordinate(211), d = coordinate(157);
            const TColor colour = colours[pick(6)];
            const int width = 1 + pick(2);
            const char* text = texts[pick(7)];
            switch (pick(8)) {
            case 0:
                // The operations capture by value because these locals are gone before the list is
                // run. Only the text is kept as a pointer, and the array it points into outlives
                // the rounds.
                operations.push_back([=](Canvas& c) { c.setPenColor(colour); });
                break;
            case 1:
                operations.push_back([=](Canvas& c) { c.setPenWidth(width); });
                break;
            case 2:
                operations.push_back([=](Canvas& c) {
                    c.setBrushColor(colour);
                    c.fillRect(a, b, c2, d);
                });
                break;
            case 3:
                operations.push_back([=](Canvas& c) {
                    c.setBrushColor(colour);
                    // The remainder brings the corner within -299 to 299, so adding 20 cannot
                    // overflow, which it could with a coordinate near INT_MAX. It keeps the sign:
                    // INT_MIN % 300 is -248, so circles to the left of and above the surface still
                    // occur.
                    c.ellipse(a % 300, b % 300, a % 300 + 20, b % 300 + 20);
                });
                break;
            case 4:
                operations.push_back([=](Canvas& c) {
                    c.setFontColor(colour);
                    c.textOut(a % 400, b % 400, text);
                });
                break;
            default:
                // Lines take three of the eight picks and use the coordinates uncut. They set no
                // pen, so their colour and width are those left by the last operation that set
                // them.
                operations.push_back([=](Canvas& c) {
                    c.moveTo(a, b);
                    c.lineTo(c2, d);
                });
                break;
            }
        }
        surfaces.draw([&](Canvas& c) {
            for (const auto& operation : operations)
                operation(c);
        });
        // The surfaces are not cleared between rounds: each round draws over what the earlier ones
        // left, and a mismatch is reported in the round that first shows it.
        ASSERT_TRUE(surfaces.same()) << "round " << round;
    }
}

TEST_P(CanvasPixels, randomOperationsInRandomStates)
{
    drawRandomOperations(GetParam(), {});
}

// Writes kept back are done a few rows at a time, and a few at a time: every band edge and
// every batch edge falls somewhere inside a line, a text or a circle.
TEST_P(CanvasPixels, randomOperationsInThinBandsAndShortBatches)
{
    CanvasCacheLimits limits;
    // The surface is 211 wide, so at ratio 2 and 4 bytes a pixel a row takes 1688 bytes, and these
    // 5064 bytes are three rows. At ratio 1 the same number is six rows.
    limits.bandBytes = std::int64_t{3} * 211 * 2 * 4;
    limits.keptWrites = 5;
    drawRandomOperations(GetParam(), limits);
}

TEST_P(CanvasPixels, fillsCutAtTheEdgesAndAtTheLimitsOfTheRange)
{
    TwoSurfaces surfaces(defaultSurface, GetParam());
    // Among the rectangles are one without width, one whose right side lies left of its left side,
    // one that ends left of the surface at -1, and one that starts at column 706, the first past
    // the right edge.
    const std::int32_t rects[][4] = {
        {-10, -10, 20, 20},     {700, 480, 800, 600}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {100, 100, 100, 200},   {300, 300, 200, 400}, {INT_MIN, 5, -1, 6},
        {706, 0, INT_MAX, 493}, {50, 60, 51, 61}};
    surfaces.draw([&](Canvas& c) {
        std::uint8_t shade = 0;
        for (const auto& r : rects) {
            c.setBrushColor(TColor{shade, 100, 200});
            c.fillRect(r[0], r[1], r[2], r[3]);
            // Each rectangle gets a shade of its own, from 0 to 210, so one that is cut wrongly is
            // not hidden by a neighbour in the same colour. The type holds at most 255, so many
            // more rectangles would make the shades wrap around.
            shade += 30;
        }
    });
    EXPECT_TRUE(surfaces.same());
}

// A white fill must erase whatever was drawn since the last one, also where it only covers
// part of the drawing.
TEST_P(CanvasPixels, whiteFillsEraseEveryKindOfDrawing)
{
    const std::function<void(Canvas&)> drawings[] = {
        [](Canvas& c) {
            c.moveTo(40, 35);
            c.lineTo(47, 38);
        },
        [](Canvas& c) {
            c.moveTo(-5, 200);
            c.lineTo(705, 201);
        },
        [](Canvas& c) {
            c.moveTo(40, 252);
            c.lineTo(600, 253);
        },
        [](Canvas& c) {
            c.setPenWidth(2);
            c.moveTo(100, 100);
            c.lineTo(131, 100);
            c.setPenWidth(1);
        },
        [](Canvas& c) { c.ellipse(300, 31, 320, 51); },
        [](Canvas& c) { c.ellipse(695, 480, 715, 500); },
        [](Canvas& c) { c.textOut(62, 77, "7"); },
        [](Canvas& c) { c.textOut(15, 14, "Vrchol12"); },
        [](Canvas& c) { c.textOut(-3, 487, "jgpqy"); },
        [](Canvas& c) {
            c.setBrushColor(clRed);
            c.fillRect(17, 17, 18, 18);
            // The fills of the test do not set a brush themselves but use the one they find. Left
            // red, it would turn the erasing fill that follows into a red one.
            c.setBrushColor(clWhite);
        },
    };
    // The whole surface, its left half, a part that leaves out columns 0 to 32 and the rows from
    // 250 down, and a rectangle past all four edges. The left half cuts the line at row 200 in
    // two, while the third fill leaves the line at rows 252 and 253 untouched.
    const std::int32_t fills[][4] = {
        {0, 0, 706, 493}, {0, 0, 353, 493}, {33, 0, 706, 250}, {-10, -10, 1000, 1000}};
    int i = 0;
    for (const auto& drawing : drawings) {
        for (const auto& f : fills) {
            // Each pair of drawing and fill starts on new surfaces, so what the fast canvas knows
            // of white parts comes only from this pair's own operations.
            TwoSurfaces surfaces(defaultSurface, GetParam());
            surfaces.draw([&](Canvas& c) {
                c.fillRect(0, 0, 706, 493);
                drawing(c);
                c.fillRect(f[0], f[1], f[2], f[3]);
            });
            EXPECT_TRUE(surfaces.same()) << "drawing " << i << ", fill " << f[0] << ", " << f[1];
            // What the partial fill left must still go with the next whole one.
            surfaces.draw([&](Canvas& c) {
                // This draws over the leftovers of the first pass, so the last fill has to erase
                // both the older remains and the new drawing, with a partial fill in between.
                drawing(c);
                c.fillRect(f[0], f[1], f[2], f[3]);
                c.fillRect(0, 0, 706, 493);
            });
            EXPECT_TRUE(surfaces.same()) << "drawing " << i << ", then all white";
        }
        ++i;
    }
}

// Lines of every slope and width, cut by white fills of every shape: the fills must erase
// exactly what QPainter's erase, whatever the fast canvas knows of the white parts.
TEST_P(CanvasPixels, randomLinesUnderRandomWhiteFills)
{
    TwoSurfaces surfaces(QSize(150, 97), GetParam());
    std::mt19937 random(77);
    auto in = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<Line> lines;
        lines.reserve(4);
        for (int i = 0; i < 4; ++i)
            lines.push_back({in(-40, 190), in(-40, 137), in(-40, 190), in(-40, 137)});
        const int width = 1 + round % 2;
        // The corners are drawn independently, so some rectangles have their right side left of
        // their left side or their bottom above their top. Such a fill has to leave the same
        // pixels on both canvases too.
        const std::int32_t fill[4] = {in(-5, 150), in(-5, 97), in(0, 160), in(0, 110)};
        surfaces.draw([&](Canvas& c) {
            c.setPenWidth(width);
            for (const Line& l : lines) {
                c.moveTo(l.x1, l.y1);
                c.lineTo(l.x2, l.y2);
            }
            c.setBrushColor(clWhite);
            c.fillRect(fill[0], fill[1], fill[2], fill[3]);
            // Only each fifth round ends with the whole surface filled, and nothing else clears
            // it. In the four rounds between, lines pile up over partly erased ones, so the fills
            // meet remains of several rounds.
            if (round % 5 == 0)
                c.fillRect(0, 0, 150, 97);
        });
        ASSERT_TRUE(surfaces.same()) << "round " << round;
    }
}
// GoogleTest accepts only letters, digits and underscores in these names, and no name twice within
// a suite, so a ratio such as 1.5 cannot be used as it is printed.
std::string ratioTestName(const ::testing::TestParamInfo<qreal>& param)
{
    return ratioName(param.param);
}

// The prefix may be the same for the four suites because it is joined with the suite's name, as in
// Ratios/LinePixels. A ratio added to surfaceRatios reaches all of them without a change here.
INSTANTIATE_TEST_SUITE_P(Ratios, LinePixels, ::testing::ValuesIn(surfaceRatios), ratioTestName);
INSTANTIATE_TEST_SUITE_P(Ratios, TextPixels, ::testing::ValuesIn(surfaceRatios), ratioTestName);
INSTANTIATE_TEST_SUITE_P(Ratios, EllipsePixels, ::testing::ValuesIn(surfaceRatios), ratioTestName);
INSTANTIATE_TEST_SUITE_P(Ratios, CanvasPixels, ::testing::ValuesIn(surfaceRatios), ratioTestName);
} // namespace
