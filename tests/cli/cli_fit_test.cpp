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
    // The margin holds the names: 35 left of the centre and 26 above it, the circles' 10
    // elsewhere (the names are short).
    EXPECT_EQ(positionsIn(path("fit.dat")), (std::vector<Point>{{35, 89}, {695, 419}, {365, 254}}));

    // Into another surface, and without the option as read.
    ASSERT_EQ(
        runCli({"preved", path("far.dat"), path("small.dat"), "--prisposob", "--rozmer", "221x121"})
            .exitCode,
        0);
    EXPECT_EQ(positionsIn(path("small.dat")),
              (std::vector<Point>{{39, 26}, {207, 110}, {123, 68}}));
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
    for (const Point p : {Point{35, 89}, Point{695, 419}, Point{365, 254}})
        EXPECT_EQ(picture.pixelColor(p.x + 4, p.y + 4), vertexGreen) << p.x << "," << p.y;
}
// The fitted picture holds each vertex's whole name, written above and left of its circle:
// the name of the top-left vertex and the one of the bottom-right, long enough to reach past
// their circles, have as many written pixels as each has drawn alone in the middle of a
// surface.
TEST_F(CliFit, draw_fitKeepsTheNamesInsideThePicture)
{
    const std::string names[] = {"Ľavý horný vrchol s dlhým názvom", "Pravý dolný s dlhým"};
    TGraf g(nullptr);
    g.PridajVrchol(names[0], -400, -300);
    g.PridajVrchol(names[1], 400, 300);
    g.Uloz(toNativePath(path(QStringLiteral("corners.dat"))));
    ASSERT_EQ(runCli({"preved", path("corners.dat"), path("fitted.dat"), "--prisposob"}).exitCode,
              0);
    const std::vector<Point> fitted = positionsIn(path("fitted.dat"));
    const CliResult r = runCli({"nakresli", path("corners.dat"), path("fit.png"), "--prisposob"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QImage picture;
    ASSERT_TRUE(picture.load(path("fit.png"), "PNG"));

    // The rows of a name (from 26 above the centre down to the circle's top), from 35 left of
    // the centre to the picture's right end.
    const auto writtenPixels = [](const QImage& image, Point centre) {
        std::int64_t written = 0;
        for (int y = centre.y - 26; y < centre.y - polomerVrchola; ++y) {
            for (int x = centre.x - 35; x < image.width(); ++x) {
                if (x >= 0 && y >= 0 && image.pixelColor(x, y) != QColor(Qt::white))
                    ++written;
            }
        }
        return written;
    };
    for (std::size_t i = 0; i < 2; ++i) {
        TGraf alone(nullptr);
        alone.PridajVrchol(names[i], 200, 200);
        alone.Uloz(toNativePath(path(QStringLiteral("alone.dat"))));
        ASSERT_EQ(runCli({"nakresli", path("alone.dat"), path("alone.png"), "--rozmer", "1000x400"})
                      .exitCode,
                  0);
        QImage reference;
        ASSERT_TRUE(reference.load(path("alone.png"), "PNG"));
        const std::int64_t expected = writtenPixels(reference, {200, 200});
        EXPECT_GT(expected, 0);
        EXPECT_EQ(writtenPixels(picture, fitted[i]), expected)
            << names[i] << " at " << fitted[i].x << ", " << fitted[i].y;
    }
}
} // namespace
