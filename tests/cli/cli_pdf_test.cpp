/*
 * Draws one small graph with the nakresli command and examines the pictures from outside. SetUp
 * saves the graph, draw() runs the command on it, and the tests then read the page size, the text
 * or a rendering of the PDF by pdftoppm. Positions, names and weights are checked against the same
 * places and edges tables for each picture. The last two tests cover the options --mierka and
 * --strana, including the formats and values that are refused.
 */
#include "cli/cli_runner.h"
#include "cli/drawn_test_graph.h"
#include "cli/picture_tools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>

#include <iterator>

namespace {
class CliPdf : public CliTest
{
protected:
    void SetUp() override { saveTestGraph(path(QStringLiteral("graf.dat"))); }

    // The output is a name within the test's folder, and the options follow it. The exit code is
    // left to the caller, since some tests expect a refusal.
    CliResult draw(const QString& output, const QStringList& options = {})
    {
        return runCli(QStringList{QStringLiteral("nakresli"), path(QStringLiteral("graf.dat")),
                                  path(output)} +
                      options);
    }
};

// Rendered at the surface's resolution, the PDF shows every vertex where the PNG does.
TEST_F(CliPdf, pageIsTheSurfaceWithTheVerticesWhereThePngHasThem)
{
    for (const char* out : {"graf.pdf", "graf.png"}) {
        const CliResult r = draw(QString::fromLatin1(out),
                                 {QStringLiteral("--rozmer"), QStringLiteral("1000x700")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    // 1000 x 700 CSS pixels are 750 x 525 points.
    EXPECT_EQ(pageSize(path(QStringLiteral("graf.pdf"))), QStringLiteral("750 x 525 pts"));
    // At 96 dots an inch 750 points become 750 / 72 * 96 = 1000 pixels, so the rendering can be
    // laid over the PNG pixel for pixel. With -singlefile the result is pdf.png, with no page
    // number in its name.
    programOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), path(QStringLiteral("graf.pdf")),
                   path(QStringLiteral("pdf"))});
    QImage pdf;
    QImage png;
    ASSERT_TRUE(pdf.load(path(QStringLiteral("pdf.png"))));
    ASSERT_TRUE(png.load(path(QStringLiteral("graf.png"))));
    EXPECT_EQ(pdf.size(), QSize(1000, 700));
    for (const Place& p : places) {
        // The two centres are compared with each other, with a pixel of tolerance because
        // different programs rasterise the two pictures.
        const QPointF inPng = vertexCentre(png, p.x, p.y);
        const QPointF inPdf = vertexCentre(pdf, p.x, p.y);
        EXPECT_NEAR(inPdf.x(), inPng.x(), 1) << p.name;
        EXPECT_NEAR(inPdf.y(), inPng.y(), 1) << p.name;
    }
}

// Names and weights stay text: a reader of the PDF can select and search them.
TEST_F(CliPdf, namesAndWeightsAreText)
{
    const CliResult r =
        draw(QStringLiteral("graf.pdf"), {QStringLiteral("--rozmer"), QStringLiteral("1000x700")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The "-" sends the text to standard output, where programOutput picks it up.
    const QString text = programOutput(QStringLiteral("pdftotext"),
                                       {path(QStringLiteral("graf.pdf")), QStringLiteral("-")});
    for (const Place& p : places)
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.name))) << p.name;
    for (const auto& e : edges)
        EXPECT_TRUE(text.contains(QString::number(e[2]))) << e[2];

    // Without names, the weights alone.
    ASSERT_EQ(draw(QStringLiteral("bez.pdf"), {QStringLiteral("--bez-nazvov")}).exitCode, 0);
    const QString weights = programOutput(QStringLiteral("pdftotext"),
                                          {path(QStringLiteral("bez.pdf")), QStringLiteral("-")});
    // A missing name alone would also hold for a page without any text; finding the weight 650
    // rules that out.
    EXPECT_FALSE(weights.contains(QStringLiteral("Košice")));
    EXPECT_TRUE(weights.contains(QStringLiteral("650")));
}

// A paper page holds the whole surface within its margins, centred.
TEST_F(CliPdf, paperPagesAreA4WithTheDrawingFitted)
{
    struct Case
    {
        const char* page;
        const char* size;
    };
    // The page's name doubles as the name of the PDF and of its rendering. The second is in lower
    // case although the messages write A4-na-sirku, so case must not matter.
    for (const Case c :
         {Case{"A4", "595 x 842 pts (A4)"}, Case{"a4-na-sirku", "842 x 595 pts (A4)"}}) {
        const QString out = QStringLiteral("%1.pdf").arg(QLatin1String(c.page));
        const CliResult r = draw(out, {QStringLiteral("--strana"), QLatin1String(c.page)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(pageSize(path(out)), QLatin1String(c.size));
        // Rendered at 72 dots an inch a pixel is a point: the 706 x 493 surface is scaled to
        // the 15 mm margins (42.5 points) on its wider side and centred on the other.
        programOutput(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), path(out), path(QLatin1String(c.page))});
        QImage page;
        ASSERT_TRUE(page.load(path(QStringLiteral("%1.png").arg(QLatin1String(c.page)))));
        // 85.04 is twice the margin. On a 595 x 842 page the width decides: min(0.722, 1.535) =
        // 0.722, with left 42.5 and top about 243. Turned on its side the height decides:
        // min(1.072, 1.034) = 1.034, with top 42.5 and left about 56.
        const double usable = std::min((page.width() - 85.04) / 706, (page.height() - 85.04) / 493);
        const double left = (page.width() - 706 * usable) / 2;
        const double top = (page.height() - 493 * usable) / 2;
        for (const Place& p : places) {
            if (p.x >= 706 - 10 || p.y >= 493 - 10)
                continue; // cut off by the surface, as on the window
            const QPointF at =
                vertexCentre(page, qRound(left + p.x * usable), qRound(top + p.y * usable));
            // A vertex's position names a pixel, whose centre lies half a pixel further on, and
            // that half is scaled too. On the upright page x = 100 is expected at 42.5 + 100.5 *
            // 0.722, about 115.1.
            EXPECT_NEAR(at.x(), left + (p.x + 0.5) * usable, 1.5) << c.page << ' ' << p.name;
            EXPECT_NEAR(at.y(), top + (p.y + 0.5) * usable, 1.5) << c.page << ' ' << p.name;
        }
    }
}

// The device pixel ratio makes a PNG's pixels denser; a vector picture keeps its size on
// paper whatever the ratio.
TEST_F(CliPdf, vectorPicturesAreTheSameAtAnyRatio)
{
    QByteArray svg[2];
    for (int i = 0; i < 2; ++i) {
        const QStringList ratio{QStringLiteral("--mierka"), QString::number(i + 1)};
        const QString name = QStringLiteral("r%1").arg(i + 1);
        ASSERT_EQ(draw(name + QStringLiteral(".svg"), ratio).exitCode, 0);
        ASSERT_EQ(draw(name + QStringLiteral(".pdf"), ratio).exitCode, 0);
        svg[i] = read(path(name + QStringLiteral(".svg")));
        // The surface of 706 x 493 pixels at 0.75 points each is 529.5 x 369.75, shown here as 530
        // x 370.
        EXPECT_EQ(pageSize(path(name + QStringLiteral(".pdf"))), QStringLiteral("530 x 370 pts"));
    }
    // Compared byte for byte, so an SVG may hold nothing that differs between runs, such as its
    // own file name.
    EXPECT_EQ(svg[0], svg[1]);
    EXPECT_TRUE(svg[0].contains("width=\"706px\" height=\"493px\" viewBox=\"0 0 706 493\""));
}

TEST_F(CliPdf, pageOptionBelongsToPdfOnly)
{
    struct Case
    {
        const char* output;
        const char* page;
        const char* message;
    };
    // The first two cases pair a valid page with the wrong format, the other two a PDF with an
    // unknown page. An empty value counts as a wrong page, not as the option left out.
    for (const Case c : {Case{"graf.png", "A4", "voľba --strana patrí len k obrázku .pdf."},
                         Case{"graf.svg", "A4", "voľba --strana patrí len k obrázku .pdf."},
                         Case{"graf.pdf", "A5", "--strana „A5“: poznám strany A4 a A4-na-sirku."},
                         Case{"graf.pdf", "", "--strana „“: poznám strany A4 a A4-na-sirku."}}) {
        const CliResult r = draw(QString::fromLatin1(c.output),
                                 {QStringLiteral("--strana"), QString::fromUtf8(c.page)});
        // Exit code 2 stands for wrong arguments, and the refusal comes before any output is
        // created: only the input is in the folder.
        EXPECT_EQ(r.exitCode, 2) << c.output << ' ' << c.page;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.message)))
            << r.err.toStdString();
        EXPECT_EQ(entries(), QStringList{QStringLiteral("graf.dat")});
    }
}
} // namespace
