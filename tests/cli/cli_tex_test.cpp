#include "cli/cli_runner.h"
#include "cli/drawn_test_graph.h"
#include "cli/picture_tools.h"
#include "support/graph_scenes.h"
#include "support/null_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <iterator>

namespace {
struct Named
{
    const char* name;
    const char* shown; // its first word as the page shows it: "?" for a letter without a glyph
    std::int32_t x;
    std::int32_t y;
    int leadingBlanks;
};

// Names with LaTeX's special characters, Slovak letters, pairs that T1 fonts would join into
// one glyph, quotes, a letter pdflatex has no glyph for, a control character, blanks TeX
// would drop; one vertex far beyond TeX's dimensions.
constexpr Named named[] = {
    {"Ľubomír_č#1", "Ľubomír_č#1", 100, 100, 0}, {"50%&$x$", "50%&$x$", 300, 200, 0},
    {"{a}\\b~c^d", "{a}\\b~c^d", 520, 110, 0},   {"ťava--úľ", "ťava--úľ", 150, 350, 0},
    {"<<ô>>,,ä'`", "<<ô>>,,ä'`", 600, 420, 0},   {"α", "?", 420, 300, 0},
    {"ďaleko", "ďaleko", 2000000, -1000000, 0},  {"\x01riadiaci", "?riadiaci", 470, 220, 0},
    {"  dve  medzery", "dve", 330, 450, 2},
};
// Latin Modern Sans's blank at the program's font size (10.67 points).
constexpr double blankWidth = 3.555;
constexpr int namedEdges[][3] = {{1, 2, 5}, {2, 1, 7},   {1, 4, 12}, {4, 6, -3},
                                 {6, 7, 4}, {7, 1, 650}, {3, 3, 2},  {5, 2, 9}};

// The SVG's text boxes by their text: each text follows the box filled behind it.
QMap<QString, QRectF> svgTextBoxes(const QByteArray& svg)
{
    QMap<QString, QRectF> boxes;
    QXmlStreamReader xml(svg);
    QRectF box;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&](const char* name) {
            return a.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("rect"))
            box = QRectF(number("x"), number("y"), number("width"), number("height"));
        else if (xml.name() == QLatin1String("text"))
            boxes.insert(xml.readElementText(), box);
    }
    return boxes;
}

// The page is the default surface, 706 x 493 points to a hundredth: pgf keeps lengths in
// TeX's fixed point.
void expectSurfacePage(const QString& pdf)
{
    static const QRegularExpression size(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts$"));
    const QRegularExpressionMatch m = size.match(pageSize(pdf));
    ASSERT_TRUE(m.hasMatch()) << pageSize(pdf).toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 706, 0.01);
    EXPECT_NEAR(m.captured(2).toDouble(), 493, 0.01);
}

class CliTex : public CliTest
{
protected:
    void SetUp() override
    {
        graph = saved(QStringLiteral("graf.dat"), [](TGraf& g) {
            for (const Named& v : named)
                g.PridajVrchol(v.name, v.x, v.y);
            for (const auto& e : namedEdges)
                g.PridajHranu(g.DajVrchol(e[0]), g.DajVrchol(e[1]), e[2]);
        });
    }

    void draw(const QString& output, const QStringList& options = {}) const
    {
        const CliResult r =
            runCli(QStringList{QStringLiteral("nakresli"), graph, path(output)} + options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }

    // pdflatex in the test's folder; the PDF's path.
    QString compile(const QString& tex) const
    {
        programOutput(
            QStringLiteral("pdflatex"),
            {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"), tex},
            dir.path());
        return path(QString(tex).replace(QLatin1String(".tex"), QLatin1String(".pdf")));
    }

    QString graph;
};

// The page is the surface, a pixel a point; every name starts where the SVG writes it, and
// every vertex's circle stands where the PNG has it.
TEST_F(CliTex, compiledPictureHasTheSvgsNamesAndThePngsVertices)
{
    const QStringList selected{QStringLiteral("--oznac"), QStringLiteral("1")};
    for (const char* out : {"graf.tex", "graf.svg", "graf.png"})
        draw(QString::fromLatin1(out), selected);
    const QString pdf = compile(QStringLiteral("graf.tex"));

    expectSurfacePage(pdf);

    // A name starts where the SVG's does, to half a point (pdfTeX writes positions to
    // thousandths); its line's middle within a point and a half, as Latin Modern Sans and the
    // program's font rise and fall a little differently about the same baseline.
    const QMap<QString, QRectF> svg = svgTextBoxes(read(path(QStringLiteral("graf.svg"))));
    const auto words = pdfWords(pdf);
    for (const Named& v : named) {
        // The SVG shows a control character as U+FFFD.
        QString name = QString::fromUtf8(v.name);
        name.replace(QChar(1), QChar(QChar::ReplacementCharacter));
        const QString drawn = QString::fromUtf8(v.shown);
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const auto& w) { return w.first == drawn; });
        if (v.x > 706) {
            EXPECT_EQ(word, words.end()) << "outside the surface";
            continue;
        }
        ASSERT_NE(word, words.end()) << v.name;
        ASSERT_TRUE(svg.contains(name)) << v.name;
        EXPECT_NEAR(word->second.left(), svg[name].left() + v.leadingBlanks * blankWidth, 0.5)
            << v.name;
        EXPECT_NEAR(word->second.center().y(), svg[name].center().y(), 1.5) << v.name;
    }
    for (const auto& e : namedEdges) {
        if (e[0] == 7 || e[1] == 7)
            continue; // the weight lies beyond the surface
        const QString weight = QString::number(e[2]);
        EXPECT_NE(std::find_if(words.begin(), words.end(),
                               [&](const auto& w) { return w.first == weight; }),
                  words.end())
            << e[2];
    }

    // Rendered at 72 dots an inch a point is a pixel: the circles' centres are the PNG's, the
    // selected vertex light red, its edges red.
    programOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, path(QStringLiteral("tex"))});
    QImage tex;
    QImage png;
    ASSERT_TRUE(tex.load(path(QStringLiteral("tex.png"))));
    ASSERT_TRUE(png.load(path(QStringLiteral("graf.png"))));
    ASSERT_EQ(tex.size(), QSize(706, 493));
    for (std::size_t i = 1; i < std::size(named); ++i) {
        if (named[i].x > 706)
            continue;
        const QPointF inPng = vertexCentre(png, named[i].x, named[i].y);
        const QPointF inTex = vertexCentre(tex, named[i].x, named[i].y);
        EXPECT_NEAR(inTex.x(), inPng.x(), 1) << named[i].name;
        EXPECT_NEAR(inTex.y(), inPng.y(), 1) << named[i].name;
    }
    EXPECT_EQ(tex.pixelColor(104, 104), QColor(238, 120, 100));
    EXPECT_EQ(tex.pixelColor(200, 150), QColor(255, 0, 0)) << "the edge from 1 to 2";
}

// A worksheet takes the picture with \input: the picture alone (--bez-dokumentu), twice on
// one page, or the whole document through the standalone package, which skips its preamble.
TEST_F(CliTex, worksheetInputsThePicture)
{
    struct Case
    {
        const char* what;
        QStringList options;
        const char* preamble;
    };
    const char* packages = "\\usepackage[T1]{fontenc}\\usepackage[utf8]{inputenc}"
                           "\\usepackage{lmodern}\\usepackage{tikz}";
    for (const Case& c : {Case{"alone", {QStringLiteral("--bez-dokumentu")}, ""},
                          Case{"document", {}, "\\usepackage{standalone}"}}) {
        draw(QStringLiteral("obrazok.tex"), c.options);
        const QByteArray picture = read(path(QStringLiteral("obrazok.tex")));
        EXPECT_EQ(picture.contains("\\documentclass"), c.options.isEmpty()) << c.what;
        write(QStringLiteral("list.tex"),
              QByteArray("\\documentclass{article}") + c.preamble + packages +
                  "\\begin{document}Úloha 1: nájdite cestu.\\par\\input{obrazok.tex}\\par"
                  "Úloha 2.\\par\\resizebox{0.5\\linewidth}{!}{\\input{obrazok.tex}}"
                  "\\end{document}\n");
        const QString text =
            programOutput(QStringLiteral("pdftotext"),
                          {compile(QStringLiteral("list.tex")), QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Úloha 1: nájdite cestu."))) << c.what;
        EXPECT_TRUE(text.contains(QStringLiteral("Úloha 2."))) << c.what;
        EXPECT_EQ(text.count(QStringLiteral("Ľubomír_č#1")), 2) << c.what;
    }
}

// The densest graph the window makes fits pdflatex's memory.
TEST_F(CliTex, densestGraphCompiles)
{
    NullCanvas surface;
    const std::unique_ptr<TGraf> dense = densestGraph(&surface, 1);
    dense->Uloz(toNativePath(path(QStringLiteral("huste.dat"))));
    const CliResult r =
        runCli({QStringLiteral("nakresli"), path(QStringLiteral("huste.dat")),
                path(QStringLiteral("huste.tex")), QStringLiteral("--oznac"), QStringLiteral("5")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString pdf = compile(QStringLiteral("huste.tex"));
    expectSurfacePage(pdf);
    // Every name the page holds whole is there; the words of so crowded a page run into
    // each other, and a text reaching past the page's edge is not read.
    const QString text = programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    int whole = 0;
    for (const TVrchol* v = dense->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        if (v->X < 35 || v->Y < 26 || v->X > 640)
            continue;
        ++whole;
        EXPECT_TRUE(text.contains(QString::fromStdString(v->Nazov))) << v->Nazov;
    }
    EXPECT_GT(whole, 80);
}

TEST_F(CliTex, optionsBelongingToTexAreRefusedElsewhere)
{
    struct Case
    {
        const char* output;
        QStringList options;
        const char* message;
    };
    for (const Case& c :
         {Case{"graf.png",
               {QStringLiteral("--bez-dokumentu")},
               "voľba --bez-dokumentu patrí len k obrázku .tex."},
          Case{"graf.pdf",
               {QStringLiteral("--bez-dokumentu")},
               "voľba --bez-dokumentu patrí len k obrázku .tex."},
          Case{"graf.tex",
               {QStringLiteral("--rozmer"), QStringLiteral("16001x100")},
               "--rozmer 16001x100: obrázok .tex môže mať najviac 16000 pixelov na šírku aj na "
               "výšku"}}) {
        const CliResult r =
            runCli(QStringList{QStringLiteral("nakresli"), graph, path(c.output)} + c.options);
        EXPECT_EQ(r.exitCode, 2) << c.output;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.message)))
            << r.err.toStdString();
        EXPECT_EQ(entries(), QStringList{QStringLiteral("graf.dat")});
    }
}
} // namespace
