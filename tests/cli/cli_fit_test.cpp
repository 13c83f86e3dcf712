#include "cli/cli_runner.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"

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

// A graph far outside the surface: 5000..9000 across, above the top.
class CliFit : public CliTest
{
protected:
    void SetUp() override
    {
        TGraf g(nullptr);
        g.PridajVrchol("A", 5000, -3000);
        g.PridajVrchol("B", 9000, -1000);
        g.PridajVrchol("C", 7000, -2000);
        g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 4);
        g.Uloz(toNativePath(path(QStringLiteral("far.dat"))));
    }

    std::vector<Point> positionsIn(const QString& file)
    {
        const std::unique_ptr<TGraf> g = TGraf::Precitaj(toNativePath(file));
        std::vector<Point> out;
        for (const TVrchol* v = g->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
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
