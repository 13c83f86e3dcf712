/*
 * Draws saved graphs with nakresli and checks the pictures, taking the window as the reference
 * where there is one. The window tests draw one file twice, through the command line into a PNG
 * and by driving the form, and count the pixels that differ. The remaining tests start from a
 * freshly saved graf.dat and look at the SVG's text and rendering, at refusals that must leave the
 * folder as it was, and at graphs first converted by preved.
 */
#include "cli/cli_runner.h"
#include "cli/drawn_test_graph.h"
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
// One picture to compare. Size 706x493, selection 0 and ratio 1 leave the matching option out, so
// those values also check the command's defaults.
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

// Each option given to the command has its counterpart in the form: --rozmer is the surface's
// size, --oznac the clicked vertex, --mierka the bitmap's device pixel ratio. Both halves must
// change together.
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
        // Vertices are numbered from 1 and places from 0: selected 6 clicks places[5]. The click
        // comes before the resize, because a smaller surface might no longer hold the vertex.
        const Place& p = places[c.selected - 1];
        click(Qt::LeftButton, QPoint(p.x, p.y));
        ASSERT_EQ(form->Graf->Oznaceny, vertex(c.selected));
    }
    form->Image1->setBitmapDevicePixelRatio(c.ratio);
    form->setMinimumSize(0, 0); // surfaces smaller than the window allows the user
    // The form is 99 wider than its surface and just as high: 300x200 needs a form of 399x200. The
    // surface may follow only once events are handled, hence the wait.
    form->resize(c.size.width() + 99, c.size.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Image1->size() == c.size; }));
    ASSERT_EQ(picture().devicePixelRatio(), c.ratio);
    // Part of a device pixel rounds up to a whole one: 401x301 at ratio 1.5 gives 601.5x451.5, so
    // both pictures must be 602x452.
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

// A square grid is drawn without names in the window; its file does not say so, and
// --bez-nazvov draws it as the window does.
TEST_F(CliDrawLikeWindow, gridWithoutNames_isPixelIdenticalToTheWindowsGrid)
{
    form->EditVrcholy->setText(QStringLiteral("4"));
    form->Button_stvorec->click();
    ASSERT_NE(form->Graf, nullptr);
    ASSERT_FALSE(form->Graf->ZobrazNazvy);
    const QString file = dir.filePath(QStringLiteral("mriezka.dat"));
    prompts.files.push_back(file);
    form->ButtonUloz->click();
    ASSERT_TRUE(QFile::exists(file));
    // The command gets no --rozmer below, so the surface must have the command's default size for
    // the pixels to be comparable.
    ASSERT_EQ(form->Image1->size(), QSize(706, 493));

    // The second round is the control: the same file drawn with its names must differ, which shows
    // that the comparison can fail and that the option makes the first round match.
    for (const bool withoutNames : {true, false}) {
        const QString png = dir.filePath(QStringLiteral("mriezka.png"));
        QStringList arguments{QStringLiteral("nakresli"), file, png};
        if (withoutNames)
            arguments << QStringLiteral("--bez-nazvov");
        const CliResult r = runCli(arguments);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QImage drawn;
        ASSERT_TRUE(drawn.load(png, "PNG"));
        if (withoutNames)
            EXPECT_EQ(differingPixels(drawn, picture()), 0);
        else
            EXPECT_GT(differingPixels(drawn, picture()), 0) << "the names are drawn";
    }
}

// The outside count follows from the size: 706x493 cuts off one of the eight circles, 300x200 and
// 401x301 six, 1000x700 none. The names become part of the test names, where gtest takes no dot,
// hence ratio1_5Selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliDrawLikeWindow,
    ::testing::Values(DrawCase{"defaultSize", QSize(706, 493), 0, 1, 1},
                      DrawCase{"defaultSizeSelected", QSize(706, 493), 2, 1, 1},
                      DrawCase{"smallSelectedLoop", QSize(300, 200), 6, 1, 6},
                      DrawCase{"largeSelectedFar", QSize(1000, 700), 7, 1, 0},
                      DrawCase{"ratio2Selected", QSize(706, 493), 1, 2, 1},
                      DrawCase{"ratio1_5Selected", QSize(401, 301), 6, 1.5, 6}),
    [](const ::testing::TestParamInfo<DrawCase>& param) { return param.param.what; });

// Each test begins with graf.dat saved in its folder. A second file added here would break the
// test that lists the folder's entire content.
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
    // The surface's pixels are the picture's user units and its size in CSS pixels.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 1000, 700));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"1000px\" height=\"700px\"")));
    // The names are sought in the SVG's source, so each must be written as text in one piece, not
    // as outlines. The name <a&b> is expected escaped; left raw, its characters would break the
    // XML.
    for (const char* name :
         {"Žilina", "&lt;a&amp;b&gt;", "ďateľ 12", "veľmi dlhý názov vrchola", "650", "99", "-3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;

    // Rendered, each vertex's centre has the window's colour: the selected one light red,
    // the others green.
    QImage rendered(1000, 700, QImage::Format_RGB32);
    // The image starts black, so the white pixel checked at the end proves that the SVG paints its
    // own background.
    rendered.fill(Qt::black);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // Index 1 is vertex 2, the one given to --oznac.
        const QColor expected = i == 1 ? QColor(238, 120, 100) : QColor(116, 221, 83);
        EXPECT_EQ(rendered.pixelColor(places[i].x + 4, places[i].y + 4), expected)
            << places[i].name;
    }
    EXPECT_EQ(rendered.pixelColor(990, 5), QColor(Qt::white));
}

TEST_F(CliDraw, unknownPictureFormat_isRefusedAndWritesNothing)
{
    // A picture format that is not offered, a graph format, and no extension at all. With graf.dat
    // the output also names the input.
    for (const char* name : {"graf.jpg", "graf.dat", "graf"}) {
        const QStringList before = entries();
        const CliResult r = runCli({QStringLiteral("nakresli"), path("graf.dat"), path(name)});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_TRUE(
            QString::fromUtf8(r.err).contains(QStringLiteral(".png, .svg, .pdf alebo .tex")));
        EXPECT_EQ(entries(), before);
    }
}

// Every refusal here is due to the input, which is cut short, missing or of an unknown format, so
// the message has to name the input's path.
TEST_F(CliDraw, refusal_leavesExistingPictureUntouched)
{
    write(QStringLiteral("damaged.dat"), worked37.left(36));
    for (const char* out : {"old.png", "old.svg", "old.pdf", "old.tex"}) {
        write(QString::fromLatin1(out), "previous picture");
        // Listed after the old picture is written, so that a lost picture or a temporary file left
        // behind would show as a difference.
        const QStringList before = entries();
        for (const char* input : {"damaged.dat", "missing.dat", "graf.xyz"}) {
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
    // The old content is no PNG, so the load below succeeds only if the new bytes took its place
    // from the start.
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
    // The picture made from .dat is the reference. Selecting vertex 3 makes the order count too: a
    // format that renumbered the vertices would have another circle highlighted.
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
} // namespace
