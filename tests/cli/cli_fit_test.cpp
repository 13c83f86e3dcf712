#include "cli/cli_runner.h"
#include "cli/fit_positions.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"
#include "qtplatform/raster/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <climits>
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

// `fitPositions` on vertices at `points`, the positions it gives.
std::vector<Point> fitted(const std::vector<Point>& points, std::int32_t width, std::int32_t height)
{
    QImage none;
    QtCanvas canvas(none);
    TGraf g(&canvas);
    for (const Point& p : points)
        g.PridajVrchol("v", p.x, p.y);
    fitPositions(g, width, height);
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

// A graph far outside the surface: 5000..9000 across, above the top.
class CliFit : public CliTest
{
protected:
    void SetUp() override
    {
        QImage none;
        QtCanvas canvas(none);
        TGraf g(&canvas);
        g.PridajVrchol("A", 5000, -3000);
        g.PridajVrchol("B", 9000, -1000);
        g.PridajVrchol("C", 7000, -2000);
        g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 4);
        g.Uloz(toNativePath(path(QStringLiteral("far.dat"))));
    }

    std::vector<Point> positionsIn(const QString& file)
    {
        QImage none;
        QtCanvas canvas(none);
        TGraf g(&canvas);
        g.Nacitaj(toNativePath(file));
        std::vector<Point> out;
        for (const TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
            out.push_back({v->X, v->Y});
        return out;
    }
};

const QColor vertexGreen(116, 221, 83);

TEST_F(CliFit, convert_writesFittedPositions_withAnyFormatBetween)
{
    ASSERT_EQ(runCli({"preved", path("far.dat"), path("far.json")}).exitCode, 0);
    const CliResult r =
        runCli({"preved", path("far.json"), path("fit.dat"), QStringLiteral("--prisposob")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(positionsIn(path("fit.dat")), (std::vector<Point>{{10, 75}, {695, 417}, {353, 246}}));

    // Into another surface, and without the option as read.
    ASSERT_EQ(
        runCli({"preved", path("far.dat"), path("small.dat"), "--prisposob", "--rozmer", "221x121"})
            .exitCode,
        0);
    EXPECT_EQ(positionsIn(path("small.dat")),
              (std::vector<Point>{{10, 10}, {210, 110}, {110, 60}}));
    ASSERT_EQ(runCli({"preved", path("far.dat"), path("kept.dat")}).exitCode, 0);
    EXPECT_EQ(read(path("kept.dat")), read(path("far.dat")));
}

// Without the option the picture is empty and a warning says why; with it the vertices are
// drawn where they were fitted and nothing is said.
TEST_F(CliFit, draw_fitsOnlyWhenAsked_andWarnsOtherwise)
{
    for (const char* out : {"far.png", "far.svg"}) {
        const CliResult kept = runCli({"nakresli", path("far.dat"), path(out)});
        EXPECT_EQ(kept.exitCode, 0);
        EXPECT_EQ(QString::fromUtf8(kept.err),
                  QStringLiteral("rhk31-graf: varovanie: vrcholy, ktorých kruh nie je celý v "
                                 "obrázku 706x493: 3 z 3 (voľba --prisposob presunie graf do "
                                 "obrázka).\n"));
    }
    QImage picture;
    ASSERT_TRUE(picture.load(path("far.png"), "PNG"));
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), white);

    const CliResult fit =
        runCli({"nakresli", path("far.dat"), path("fit.png"), QStringLiteral("--prisposob")});
    ASSERT_EQ(fit.exitCode, 0) << fit.err.toStdString();
    EXPECT_TRUE(fit.err.isEmpty()) << fit.err.toStdString();
    ASSERT_TRUE(picture.load(path("fit.png"), "PNG"));
    for (const Point p : {Point{10, 75}, Point{695, 417}, Point{353, 246}})
        EXPECT_EQ(picture.pixelColor(p.x + 4, p.y + 4), vertexGreen) << p.x << "," << p.y;
}
} // namespace
