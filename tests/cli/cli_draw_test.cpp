#include "cli/cli_runner.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"
#include "qtplatform/raster/qt_canvas.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

namespace {
struct Place
{
    const char* name;
    std::int32_t x;
    std::int32_t y;
};

// Vertices apart from each other, so that a click at one hits only it; some near or beyond
// the edges of the smaller surfaces; names with Slovak letters, markup characters, a blank
// one and a long one.
constexpr Place places[] = {
    {"Žilina", 60, 50},     {"<a&b>", 250, 80},   {"", 400, 300},
    {"ďateľ 12", 640, 460}, {"Košice", 150, 380}, {"veľmi dlhý názov vrchola", 520, 150},
    {"mimo", 900, 650},     {"Ô", 30, 470},
};
constexpr int edges[][3] = {{1, 2, 5},  {2, 1, 7},   {1, 3, 12}, {3, 4, -3}, {4, 5, 0},
                            {5, 1, 99}, {6, 2, 1},   {6, 6, 4},  {2, 6, 8},  {3, 6, 2},
                            {7, 1, 3},  {8, 3, 650}, {3, 7, 6},  {1, 2, 9}};

// The graph as a .dat file.
void saveTestGraph(const QString& file)
{
    QImage none;
    QtCanvas canvas(none);
    TGraf g(&canvas);
    for (const Place& p : places)
        g.PridajVrchol(p.name, p.x, p.y);
    for (const auto& e : edges)
        g.PridajHranu(g.DajVrchol(e[0]), g.DajVrchol(e[1]), e[2]);
    g.Uloz(toNativePath(file));
}

std::int64_t differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    std::int64_t n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            n += p[col] != q[col];
    }
    return n;
}

struct DrawCase
{
    const char* what;
    QSize size;
    int selected; // 0: none
    double ratio; // device pixels to a logical one
    int outside;  // vertices whose circle the surface does not wholly show
};

// Test names say the case; gtest prints the parameter by it too.
void PrintTo(const DrawCase& c, std::ostream* out)
{
    *out << c.what;
}

// The PNG next to the window's own surface for the same file, size and selection.
class CliDrawLikeWindow : public WindowTest, public ::testing::WithParamInterface<DrawCase>
{
protected:
    QTemporaryDir dir;
};

TEST_P(CliDrawLikeWindow, png_isPixelIdenticalToTheWindowsSurface)
{
    const DrawCase& c = GetParam();
    const QString file = dir.filePath(QStringLiteral("graf.dat"));
    const QString png = dir.filePath(QStringLiteral("graf.png"));
    saveTestGraph(file);

    QStringList arguments{QStringLiteral("nakresli"), file, png};
    if (c.size != QSize(706, 493))
        arguments << QStringLiteral("--rozmer")
                  << QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height());
    if (c.selected != 0)
        arguments << QStringLiteral("--oznac") << QString::number(c.selected);
    if (c.ratio != 1)
        arguments << QStringLiteral("--mierka") << QString::number(c.ratio);
    const CliResult r = runCli(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    // Positions are drawn as read; those the surface cuts off are counted in a warning.
    EXPECT_EQ(QString::fromUtf8(r.err),
              c.outside == 0
                  ? QString()
                  : QStringLiteral("rhk31-graf: varovanie: vrcholy, ktorých kruh nie je celý v "
                                   "obrázku %1x%2: %3 z 8 (voľba --prisposob presunie graf do "
                                   "obrázka).\n")
                        .arg(c.size.width())
                        .arg(c.size.height())
                        .arg(c.outside));

    // The window: load the file with its button, select by a click, then set the surface's
    // ratio and size.
    prompts.files.push_back(file);
    form->ButtonNacitaj->click();
    ASSERT_EQ(form->Graf->PocetVrcholov, static_cast<std::int32_t>(std::size(places)));
    if (c.selected != 0) {
        const Place& p = places[c.selected - 1];
        click(Qt::LeftButton, QPoint(p.x, p.y));
        ASSERT_EQ(form->Graf->Oznaceny, vertex(c.selected));
    }
    form->Image1->setBitmapDevicePixelRatio(c.ratio);
    form->setMinimumSize(0, 0); // surfaces smaller than the window allows the user
    form->resize(c.size.width() + 99, c.size.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1->size() == c.size; }));
    ASSERT_EQ(picture().devicePixelRatio(), c.ratio);
    const QSize device(static_cast<int>(std::ceil(c.size.width() * c.ratio)),
                       static_cast<int>(std::ceil(c.size.height() * c.ratio)));
    ASSERT_EQ(picture().size(), device);

    QImage drawn;
    ASSERT_TRUE(drawn.load(png, "PNG"));
    EXPECT_EQ(drawn.size(), device);
    EXPECT_EQ(differingPixels(drawn, picture()), 0);
    // Its pixels are declared that much denser.
    EXPECT_EQ(drawn.dotsPerMeterX(),
              qRound(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX() * c.ratio));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliDrawLikeWindow,
    ::testing::Values(DrawCase{"defaultSize", QSize(706, 493), 0, 1, 1},
                      DrawCase{"defaultSizeSelected", QSize(706, 493), 2, 1, 1},
                      DrawCase{"smallSelectedLoop", QSize(300, 200), 6, 1, 6},
                      DrawCase{"largeSelectedFar", QSize(1000, 700), 7, 1, 0},
                      DrawCase{"ratio2Selected", QSize(706, 493), 1, 2, 1},
                      DrawCase{"ratio1_5Selected", QSize(401, 301), 6, 1.5, 6}),
    [](const ::testing::TestParamInfo<DrawCase>& param) { return param.param.what; });

class CliDraw : public CliTest
{
protected:
    void SetUp() override { saveTestGraph(path(QStringLiteral("graf.dat"))); }
};

TEST_F(CliDraw, svg_isValidAndDrawsTheSameCirclesAndNames)
{
    const QString svg = path(QStringLiteral("graf.svg"));
    const CliResult r =
        runCli({QStringLiteral("nakresli"), path("graf.dat"), svg, QStringLiteral("--rozmer"),
                QStringLiteral("1000x700"), QStringLiteral("--oznac"), QStringLiteral("2")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QByteArray bytes = read(svg);
    const QString text = QString::fromUtf8(bytes);
    QSvgRenderer renderer(bytes);
    ASSERT_TRUE(renderer.isValid());
    // The surface's pixels are the picture's user units; its width and height are given in
    // millimetres for 96 dots an inch, as browsers take them.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 1000, 700));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"264.583mm\" height=\"185.208mm\"")));
    for (const char* name :
         {"Žilina", "&lt;a&amp;b&gt;", "ďateľ 12", "veľmi dlhý názov vrchola", "650", "99", "-3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;

    // Rendered, each vertex's centre has the window's colour: the selected one light red,
    // the others green.
    QImage rendered(1000, 700, QImage::Format_RGB32);
    rendered.fill(Qt::black);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const QColor expected = i == 1 ? QColor(238, 120, 100) : QColor(116, 221, 83);
        EXPECT_EQ(rendered.pixelColor(places[i].x + 4, places[i].y + 4), expected)
            << places[i].name;
    }
    EXPECT_EQ(rendered.pixelColor(990, 5), QColor(Qt::white));
}

TEST_F(CliDraw, unknownPictureFormat_isRefusedAndWritesNothing)
{
    for (const char* name : {"graf.jpg", "graf.dat", "graf"}) {
        const QStringList before = entries();
        const CliResult r = runCli({QStringLiteral("nakresli"), path("graf.dat"), path(name)});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral(".png alebo .svg")));
        EXPECT_EQ(entries(), before);
    }
}

TEST_F(CliDraw, refusal_leavesExistingPictureUntouched)
{
    write(QStringLiteral("damaged.dat"), worked37.left(36));
    for (const char* out : {"old.png", "old.svg"}) {
        write(QString::fromLatin1(out), "previous picture");
        const QStringList before = entries();
        for (const char* input : {"damaged.dat", "missing.dat", "graf.txt"}) {
            const CliResult r = runCli({QStringLiteral("nakresli"), path(input), path(out)});
            EXPECT_EQ(r.exitCode, 1) << input;
            EXPECT_TRUE(QString::fromUtf8(r.err).contains(path(input))) << r.err.toStdString();
            EXPECT_EQ(read(path(out)), QByteArray("previous picture"));
            EXPECT_EQ(entries(), before);
        }
    }
}

TEST_F(CliDraw, pictureReplacesAnExistingFileWhole)
{
    write(QStringLiteral("out.png"), QByteArray(100000, 'x'));
    const CliResult r = runCli({QStringLiteral("nakresli"), path("graf.dat"), path("out.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QImage drawn;
    EXPECT_TRUE(drawn.load(path("out.png"), "PNG"));
    EXPECT_EQ(drawn.size(), QSize(706, 493));
    EXPECT_EQ(entries(), (QStringList{"graf.dat", "out.png"}));
}
// Every format the graph is read from gives the same picture.
TEST_F(CliDraw, otherInputFormats_drawTheSamePixels)
{
    const CliResult fromDat = runCli({QStringLiteral("nakresli"), path("graf.dat"), path("dat.png"),
                                      QStringLiteral("--oznac"), QStringLiteral("3")});
    ASSERT_EQ(fromDat.exitCode, 0) << fromDat.err.toStdString();
    QImage expected;
    ASSERT_TRUE(expected.load(path("dat.png"), "PNG"));
    for (const QString& format :
         {QStringLiteral("dot"), QStringLiteral("graphml"), QStringLiteral("json")}) {
        const QString converted = path(QStringLiteral("graf.") + format);
        ASSERT_EQ(runCli({QStringLiteral("preved"), path("graf.dat"), converted}).exitCode, 0);
        const QString png = path(format + QStringLiteral(".png"));
        const CliResult r =
            runCli({QStringLiteral("nakresli"), converted, png, QStringLiteral("--oznac"), "3"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QImage drawn;
        ASSERT_TRUE(drawn.load(png, "PNG"));
        EXPECT_EQ(differingPixels(drawn, expected), 0) << format.toStdString();
    }
}
// At a device pixel ratio the SVG keeps its drawing and its view box and declares a larger
// picture.
TEST_F(CliDraw, svgAtRatio_isTheSameDrawingDeclaredLarger)
{
    QByteArray svg[2];
    for (int i = 0; i < 2; ++i) {
        const QString out = path(QStringLiteral("r%1.svg").arg(i + 1));
        const CliResult r = runCli({QStringLiteral("nakresli"), path("graf.dat"), out,
                                    QStringLiteral("--mierka"), QString::number(i + 1)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        svg[i] = read(out);
    }
    EXPECT_TRUE(svg[0].contains("<svg width=\"186.796mm\" height=\"130.44mm\""));
    EXPECT_TRUE(svg[1].contains("<svg width=\"373.592mm\" height=\"260.879mm\""));
    for (const QByteArray& s : svg)
        EXPECT_TRUE(s.contains("viewBox=\"0 0 706 493\""));
    EXPECT_EQ(svg[0].mid(svg[0].indexOf("viewBox")), svg[1].mid(svg[1].indexOf("viewBox")));
}
} // namespace
