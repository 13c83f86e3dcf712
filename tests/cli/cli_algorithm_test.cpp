// spusti: each algorithm's whole text on one small graph (golden/algorithms.json, its ties,
// loop, parallel edges, weight 0 and unreachable vertex checked by hand), the keys and types
// of its JSON, the choice of --od and --do, the refusals, and pictures.

#include "cli/cli_runner.h"
#include "cli/drawn_test_graph.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
// Serves both as the input graph and as the stem of the expected outputs, such as
// algorithms.json.dijkstra.
const QString golden = QStringLiteral(RHK31_CLI_GOLDEN "/algorithms.json");

QString readText(const QString& file)
{
    QFile f(file);
    // An unreadable file gives a null string, so a missing expected output shows up as a text
    // mismatch and not as an error of its own.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct GoldenRun
{
    const char* algorithm;
    // Flags and values alternate, as in "--od", "1"; the JSON test relies on these pairs when it
    // works out which keys to expect.
    std::vector<const char*> options;
};

// GoogleTest finds this overload by the argument's type and prints the algorithm's name in place
// of the struct's raw bytes.
void PrintTo(const GoldenRun& run, std::ostream* out)
{
    *out << run.algorithm;
}

QStringList arguments(const GoldenRun& run, const QString& file)
{
    // The order is command, algorithm, file, options: the "tok" run becomes spusti tok FILE --od
    // Ábel --do 3.
    QStringList out = {QStringLiteral("spusti"), QString::fromUtf8(run.algorithm), file};
    for (const char* o : run.options)
        out += QString::fromUtf8(o);
    return out;
}

// Vertices are given by position in some runs and by name in others, and "tok" mixes both, so the
// tables cover the two ways of choosing.
const GoldenRun goldenRuns[] = {
    {"do-sirky", {"--od", "1"}},
    {"do-hlbky", {}},
    {"dijkstra", {"--od", "1", "--do", "5"}},
    {"bellman-ford", {"--od", "Ábel", "--do", "Ema"}},
    {"floyd-warshall", {}},
    {"komponenty", {}},
    {"topologicke", {}},
    {"kostra", {}},
    {"tok", {"--od", "Ábel", "--do", "3"}},
};

class CliAlgorithmGolden : public ::testing::TestWithParam<GoldenRun>
{
};

// golden/algorithms.json.ALGORITHM is the whole standard output; the heading names the file
// as given.
TEST_P(CliAlgorithmGolden, printsTheWholeExpectedTable)
{
    const CliResult r = runCli(arguments(GetParam(), golden));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // The heading repeats the path it was given, which differs between machines; it is cut to the
    // bare file name before the comparison with the stored text.
    EXPECT_EQ(QString::fromUtf8(r.out).replace(golden, QStringLiteral("algorithms.json")),
              readText(golden + u'.' + QString::fromUtf8(GetParam().algorithm)));
}

INSTANTIATE_TEST_SUITE_P(Algorithms, CliAlgorithmGolden, ::testing::ValuesIn(goldenRuns),
                         [](const ::testing::TestParamInfo<GoldenRun>& param) {
                             std::string name = param.param.algorithm;
                             // GoogleTest allows just letters, digits and underscores in a
                             // parameter's name, so bellman-ford becomes bellman_ford.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// --json: the keys each algorithm gives and what each holds.
enum class Holds {
    Positions,    // an array of positions from 1 or null, one a vertex
    PositionList, // an array of positions from 1
    Numbers,      // an array of whole numbers or null, one a vertex
    Matrix,       // an array of such arrays, n x n
    ListOfLists,  // an array of arrays of positions
    Count,        // a whole number
    Bool,
    Edges,             // an array of [u, v, ...] arrays
    PositionListOrNull // an array of positions, or null
};

struct JsonCase
{
    GoldenRun run;
    // The keys particular to the algorithm; the test itself adds "algoritmus", "vrcholy" and those
    // that come from the options.
    std::vector<std::pair<const char*, Holds>> keys;
};

void PrintTo(const JsonCase& c, std::ostream* out)
{
    *out << c.run.algorithm;
}

const JsonCase jsonCases[] = {
    {{"do-sirky", {"--od", "1"}},
     {{"poradie", Holds::PositionList}, {"uroven", Holds::Numbers}, {"rodic", Holds::Positions}}},
    {{"do-hlbky", {}},
     {{"objavenie", Holds::Numbers},
      {"dokoncenie", Holds::Numbers},
      {"rodic", Holds::Positions},
      {"hrany", Holds::Edges}}},
    {{"dijkstra", {"--od", "1", "--do", "5"}},
     {{"vzdialenost", Holds::Numbers},
      {"predchodca", Holds::Positions},
      {"poradie", Holds::PositionList},
      {"cesta", Holds::PositionListOrNull}}},
    {{"bellman-ford", {"--od", "1", "--do", "6"}},
     {{"vzdialenost", Holds::Numbers},
      {"predchodca", Holds::Positions},
      {"zaporny_cyklus", Holds::PositionListOrNull},
      {"cesta", Holds::PositionListOrNull}}},
    {{"floyd-warshall", {}},
     {{"vzdialenosti", Holds::Matrix},
      {"nasledovnici", Holds::Matrix},
      {"zaporny_cyklus", Holds::Bool}}},
    {{"komponenty", {}}, {{"silne", Holds::ListOfLists}, {"slabych", Holds::Count}}},
    {{"topologicke", {}}, {{"cyklus", Holds::PositionList}}},
    {{"kostra", {}}, {{"hrany", Holds::Edges}, {"vaha", Holds::Count}}},
    {{"tok", {"--od", "1", "--do", "3"}},
     {{"hodnota", Holds::Count},
      {"toky", Holds::Edges},
      {"rez", Holds::PositionList},
      {"hrany_rezu", Holds::Edges}}},
};

constexpr int vertexCount = 6; // of golden/algorithms.json

bool isPosition(const QJsonValue& v)
{
    // toInt() gives 0 for a number with a fraction, so 2.5 fails the equality (2.5 against 0). The
    // range then refuses 0 and 7, as positions run from 1 to 6.
    return v.isDouble() && v.toDouble() == v.toInt() && v.toInt() >= 1 && v.toInt() <= vertexCount;
}

bool isPositionList(const QJsonValue& v)
{
    // toArray() turns anything else into an empty array, and all_of is true for an empty range, so
    // without this check a number or a missing key would pass as a list. A real empty array does
    // pass.
    if (!v.isArray())
        return false;
    const QJsonArray a = v.toArray();
    return std::all_of(a.begin(), a.end(), isPosition);
}

bool isWhole(const QJsonValue& v)
{
    // toInteger() works in 64 bits and gives 0 for a fraction, so 1.5 is refused while 0 and
    // negative numbers are accepted.
    return v.isDouble() && v.toDouble() == static_cast<double>(v.toInteger());
}

bool holds(const QJsonValue& v, Holds what)
{
    // Empty when v is no array, so the cases that use it must test v.isArray() as well.
    const QJsonArray a = v.toArray();
    // Demands exactly one element a vertex: an array of five or seven fails even if each element
    // is right. std::function lets the cases pass lambdas of different types.
    const auto perVertex = [&](const std::function<bool(const QJsonValue&)>& each) {
        return v.isArray() && a.size() == vertexCount && std::all_of(a.begin(), a.end(), each);
    };
    switch (what) {
    case Holds::Positions:
        return perVertex([](const QJsonValue& e) { return e.isNull() || isPosition(e); });
    case Holds::PositionList:
        return isPositionList(v);
    case Holds::Numbers:
        return perVertex([](const QJsonValue& e) { return e.isNull() || isWhole(e); });
    case Holds::Matrix:
        // perVertex checks the number of rows, and the lambda checks the length of each row, so
        // together they demand 6 x 6. null is allowed for an entry but not for a row.
        return perVertex([](const QJsonValue& row) {
            const QJsonArray r = row.toArray();
            return row.isArray() && r.size() == vertexCount &&
                   std::all_of(r.begin(), r.end(),
                               [](const QJsonValue& e) { return e.isNull() || isWhole(e); });
        });
    case Holds::ListOfLists:
        return v.isArray() && std::all_of(a.begin(), a.end(), isPositionList);
    case Holds::Count:
        return isWhole(v);
    case Holds::Bool:
        return v.isBool();
    case Holds::Edges:
        // An edge needs at least its two end positions; what follows them, such as a weight, isn't
        // checked. The size is tested before the indexing, because edge[0] of an empty array is
        // out of range.
        return v.isArray() && std::all_of(a.begin(), a.end(), [](const QJsonValue& e) {
                   const QJsonArray edge = e.toArray();
                   return e.isArray() && edge.size() >= 2 && isPosition(edge[0]) &&
                          isPosition(edge[1]);
               });
    case Holds::PositionListOrNull:
        return v.isNull() || isPositionList(v);
    }
    // Reached by no enumerator listed above; it gives the function a defined result after the
    // switch.
    return false;
}

class CliAlgorithmJson : public ::testing::TestWithParam<JsonCase>
{
};

TEST_P(CliAlgorithmJson, givesOneObjectWithTheAlgorithmsKeys)
{
    const JsonCase& c = GetParam();
    const CliResult r = runCli(arguments(c.run, golden) << QStringLiteral("--json"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // ASCII alone: names travel as \u escapes.
    EXPECT_TRUE(std::all_of(r.out.begin(), r.out.end(), [](char b) { return b > 0; }));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    const QJsonObject o = document.object();

    // The two keys common to all algorithms; the loops below add the rest.
    QStringList expectedKeys = {QStringLiteral("algoritmus"), QStringLiteral("vrcholy")};
    // Steps over flag and value pairs: {"--od", "1", "--do", "5"} gives "od" at i = 0 and "do" at
    // i = 2. Writing i + 1 < size() keeps an empty list out, where size() - 1 would wrap round to
    // a huge number.
    for (std::size_t i = 0; i + 1 < c.run.options.size(); i += 2)
        expectedKeys += QString::fromUtf8(c.run.options[i]).mid(2); // "od", "do"
    for (const auto& [key, what] : c.keys) {
        expectedKeys += QString::fromUtf8(key);
        // A missing key reads as an undefined value, which is neither null nor an array, so it
        // fails here even for kinds that allow null.
        EXPECT_TRUE(holds(o.value(QString::fromUtf8(key)), what))
            << key << ": " << r.out.toStdString();
    }
    QStringList keys = o.keys();
    keys.sort();
    expectedKeys.sort();
    // Compares the full lists, so a key too many fails just as a missing one does; both are sorted
    // because their order carries no meaning.
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(o.value(QStringLiteral("algoritmus")).toString(), QString::fromUtf8(c.run.algorithm));
    EXPECT_EQ(
        o.value(QStringLiteral("vrcholy")).toArray(),
        QJsonArray({QStringLiteral("Ábel"), QStringLiteral("Béla"), QStringLiteral("Cyril"),
                    QStringLiteral("Dušan"), QStringLiteral("Ema"), QStringLiteral("Ferko")}));
}

INSTANTIATE_TEST_SUITE_P(Algorithms, CliAlgorithmJson, ::testing::ValuesIn(jsonCases),
                         [](const ::testing::TestParamInfo<JsonCase>& param) {
                             std::string name = param.param.run.algorithm;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The values JSON gives are the table's: the same run as text and as JSON.
TEST(CliAlgorithmValues, jsonHoldsTheTablesValues)
{
    const CliResult r = runCli({QStringLiteral("spusti"), QStringLiteral("dijkstra"), golden,
                                QStringLiteral("--od"), QStringLiteral("1"), QStringLiteral("--do"),
                                QStringLiteral("6"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    // Index 0 belongs to vertex 1. The arrays agree with each other: vertex 5 has predecessor 3
    // and both lie at distance 5, so the edge between them weighs 0.
    EXPECT_EQ(o.value(QStringLiteral("vzdialenost")).toArray(),
              QJsonArray({0, 2, 5, 4, 5, QJsonValue::Null}));
    EXPECT_EQ(o.value(QStringLiteral("predchodca")).toArray(),
              QJsonArray({QJsonValue::Null, 1, 2, 2, 3, QJsonValue::Null}));
    // Vertices come in order of distance 0, 2, 4, 5, 5. Vertex 3 precedes 5 because 5 is reached
    // through it, and the unreachable vertex 6 is left out.
    EXPECT_EQ(o.value(QStringLiteral("poradie")).toArray(), QJsonArray({1, 2, 4, 3, 5}));
    EXPECT_TRUE(o.value(QStringLiteral("cesta")).isNull()); // 6 is unreachable
}

using CliAlgorithm = CliTest;

// A vertex chosen by position or by name; a name of digits alone is a position.
TEST_F(CliAlgorithm, vertexByPositionOrName)
{
    const QString file = saved(QStringLiteral("g.dat"), [](TGraf& g) {
        g.PridajVrchol("2", 10, 10); // a name of digits: --od 2 is still the second vertex
        g.PridajVrchol("Ďalší", 50, 10);
        // The edge leads from vertex 2 to vertex 1, so the start shows in the distances: from the
        // second vertex they are 4 and 0. Had "2" been taken as a name, the start would be vertex
        // 1, with no way to the other.
        g.PridajHranu(g.DajVrchol(2), g.DajVrchol(1), 4);
    });
    for (const QString& from : {QStringLiteral("2"), QStringLiteral("Ďalší")}) {
        const CliResult r = runCli({QStringLiteral("spusti"), QStringLiteral("dijkstra"), file,
                                    QStringLiteral("--od"), from, QStringLiteral("--json")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        // The answer gives the position even when the vertex was chosen by name.
        EXPECT_EQ(o.value(QStringLiteral("od")).toInt(), 2) << from.toStdString();
        EXPECT_EQ(o.value(QStringLiteral("vzdialenost")).toArray(), QJsonArray({4, 0}));
    }
}

struct Refusal
{
    std::vector<const char*> arguments; // after "spusti"; FILE stands for the graph
    // In the cases below, 2 answers a wrong command line, a badly chosen vertex included, and 1 a
    // graph the algorithm can't take or a file format that can't be written.
    int exitCode;
    const char* message; // a part of standard error
};

void PrintTo(const Refusal& r, std::ostream* out)
{
    for (const char* a : r.arguments)
        *out << a << ' ';
}

// The graph of the refusals: "A" twice (positions 1 and 3), "B", an edge of weight -4.
const Refusal refusals[] = {
    {{"bfs", "FILE"}, 2, "neznámy algoritmus „bfs“ (poznám do-sirky, do-hlbky, dijkstra"},
    {{"dijkstra", "FILE"}, 2, "algoritmus dijkstra potrebuje voľbu --od"},
    {{"tok", "FILE", "--od", "1"}, 2, "algoritmus tok potrebuje voľbu --do"},
    {{"komponenty", "FILE", "--od", "1"}, 2, "algoritmus komponenty neberie voľbu --od"},
    {{"do-sirky", "FILE", "--od", "1", "--do", "2"}, 2, "algoritmus do-sirky neberie voľbu --do"},
    {{"do-sirky", "FILE", "--od", "A"},
     2,
     "--od „A“: tak sa volá viac vrcholov, zadajte jeden "
     "poradím: 1, 3."},
    {{"do-sirky", "FILE", "--od", "C"}, 2, "--od „C“: žiadny vrchol grafu sa tak nevolá"},
    {{"do-sirky", "FILE", "--od", "4"}, 2, "--od 4: vrcholy grafu majú poradie od 1 do 3."},
    {{"do-sirky", "FILE", "--od", "0"}, 2, "--od 0: vrcholy grafu majú poradie od 1 do 3."},
    {{"tok", "FILE", "--od", "B", "--do", "2"}, 2, "--od a --do sú ten istý vrchol 2 „B“"},
    {{"kostra", "FILE", "--oznac", "1", "--obrazok", "k.png"},
     2,
     "voľba --oznac patrí len k príkazu nakresli."},
    {{"kostra", "FILE", "--prisposob"},
     2,
     "voľba --prisposob patrí k príkazu spusti len s voľbou "
     "--obrazok alebo --kroky."},
    {{"kostra", "FILE", "--kroky", "k.html", "--strana", "A4"},
     2,
     "voľba --strana patrí len k obrázku alebo krokom .pdf."},
    {{"kostra", "FILE", "--kroky", ""}, 2, "voľba --kroky potrebuje meno súboru"},
    {{"kostra", "FILE", "--kroky", "k.pdf", "--mierka", "2"},
     2,
     "voľba --mierka patrí k príkazu spusti len s voľbou --obrazok."},
    {{"kostra", "FILE", "--kroky", "k.txt"},
     1,
     "Súbor „k.txt“: kroky viem uložiť len ako pracovný list .pdf alebo ako prehrávač .html"},
    {{"kostra", "FILE", "--obrazok", "k.png", "--strana", "A4"},
     2,
     "voľba --strana patrí len k obrázku .pdf."},
    {{"kostra"}, 2, "príkaz spusti potrebuje algoritmus a súbor"},
    {{"dijkstra", "FILE", "--od", "2"},
     1,
     "Dijkstrov algoritmus potrebuje nezáporné ohodnotenia, no hrana z vrchola 2 „B“ do vrchola "
     "1 „A“ s ohodnotením -4 je záporná. Záporné ohodnotenia zvládne algoritmus bellman-ford."},
    {{"tok", "FILE", "--od", "2", "--do", "1"},
     1,
     "hrana z vrchola 2 „B“ do vrchola 1 „A“ s ohodnotením -4 je záporná"},
    {{"kostra", "FILE", "--obrazok", "k.gif"},
     1,
     "obrázok viem uložiť len ako .png, .svg, .pdf alebo .tex."},
};

// Takes the parameter through WithParamInterface because CliTest already brings ::testing::Test;
// TestWithParam would bring it a second time.
class CliAlgorithmRefusal : public CliTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(CliAlgorithmRefusal, exitsWithItsCodeAndSaysWhy)
{
    TGraf graph(nullptr);
    graph.PridajVrchol("A", 10, 10);
    graph.PridajVrchol("B", 50, 10);
    // The repeated name makes --od A ambiguous, while positions 1 and 3 still tell the two
    // vertices apart.
    graph.PridajVrchol("A", 90, 10);
    // Leads from "B" to "A", so the runs that start at vertex 2 meet the negative weight.
    graph.PridajHranu(graph.DajVrchol(2), graph.DajVrchol(1), -4);
    graph.Uloz(toNativePath(path(QStringLiteral("g.dat"))));

    QStringList args = {QStringLiteral("spusti")};
    // FILE is replaced just where it is the whole argument; an empty argument is passed on as it
    // is, which the case of --kroky without a name needs.
    for (const char* a : GetParam().arguments)
        args += QString::fromUtf8(a) == QLatin1String("FILE") ? path(QStringLiteral("g.dat"))
                                                              : QString::fromUtf8(a);
    const CliResult r = runCli(args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err.toStdString();
    // A refusal puts nothing on standard output, so a script reading it can't mistake part of a
    // table for a result.
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(GetParam().message)))
        << r.err.toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("g.dat")}); // no picture begun
}

INSTANTIATE_TEST_SUITE_P(Cases, CliAlgorithmRefusal, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal>& param) {
                             // Numbered, because many cases share an algorithm and GoogleTest
                             // needs the names to be unique.
                             return "case" + std::to_string(param.index);
                         });

TEST_F(CliAlgorithm, emptyGraph_isRefusedWithAMessage)
{
    const QString file = saved(QStringLiteral("e.dat"), [](TGraf&) {});
    const CliResult r = runCli({QStringLiteral("spusti"), QStringLiteral("komponenty"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("nemá žiadne vrcholy")))
        << r.err.toStdString();
}

TEST_F(CliAlgorithm, floydWarshallAboveTwoThousandVertices_isRefusedNamingTheCount)
{
    const QString file = saved(QStringLiteral("big.dat"), [](TGraf& g) {
        // One vertex more than the limit of 2000. The remainder and quotient by 700 lay them out
        // in rows, so no two share a point: the last, i = 2000, lies at (600, 2).
        for (int i = 0; i < 2001; ++i)
            g.PridajVrchol("v", i % 700, i / 700);
    });
    const CliResult r = runCli({QStringLiteral("spusti"), QStringLiteral("floyd-warshall"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(
        QStringLiteral("zvládne najviac 2000 vrcholov, graf ich má 2001.")))
        << r.err.toStdString();
}

// With nothing to show over it, the picture is nakresli's, pixel for pixel: a spanning forest
// of a graph without edges has no edge, and nothing is written beside its vertices.
TEST_F(CliAlgorithm, pictureWithNothingToShow_isNakreslisPicture)
{
    const QString file = saved(QStringLiteral("g.dat"), [](TGraf& g) {
        g.PridajVrchol("Žilina", 60, 50);
        g.PridajVrchol("Ô", 300, 200);
    });
    const QString drawn = path(QStringLiteral("nakresli.png"));
    const QString run = path(QStringLiteral("spusti.png"));
    // Both commands get the same scale, written with a decimal comma, since the pictures can be
    // compared by pixel only at equal size.
    ASSERT_EQ(runCli({QStringLiteral("nakresli"), file, drawn, QStringLiteral("--mierka"),
                      QStringLiteral("1,5")})
                  .exitCode,
              0);
    const CliResult r = runCli({QStringLiteral("spusti"), QStringLiteral("kostra"), file,
                                QStringLiteral("--obrazok"), run, QStringLiteral("--mierka"),
                                QStringLiteral("1,5")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(differingPixels(QImage(drawn), QImage(run)), 0);
}

// The result is drawn over the window's picture: the shortest-path tree and the path change
// pixels, in every format, and the picture's options are heeded.
TEST_F(CliAlgorithm, pictureShowsTheResultOverTheDrawing)
{
    saveTestGraph(path(QStringLiteral("g.dat")));
    const QString file = path(QStringLiteral("g.dat"));
    const QString drawn = path(QStringLiteral("nakresli.png"));
    // The plain drawing to compare with; it has the size of the highlighted pictures, so differing
    // pixels come from the result and not from scaling.
    ASSERT_EQ(runCli({QStringLiteral("nakresli"), file, drawn, QStringLiteral("--rozmer"),
                      QStringLiteral("800x600")})
                  .exitCode,
              0);
    for (const char* picture : {"d.png", "d.svg", "d.pdf"}) {
        const QString out = path(QString::fromUtf8(picture));
        const CliResult r =
            runCli({QStringLiteral("spusti"), QStringLiteral("bellman-ford"), file,
                    QStringLiteral("--od"), QStringLiteral("1"), QStringLiteral("--do"),
                    QStringLiteral("4"), QStringLiteral("--obrazok"), out,
                    QStringLiteral("--rozmer"), QStringLiteral("800x600")});
        ASSERT_EQ(r.exitCode, 0) << picture << r.err.toStdString();
        // Asking for a picture doesn't replace the text: the table still goes to standard output.
        EXPECT_TRUE(r.out.startsWith("Bellmanov-Fordov algoritmus")) << picture;
        EXPECT_FALSE(read(out).isEmpty()) << picture;
    }
    const QImage highlighted(path(QStringLiteral("d.png")));
    EXPECT_EQ(highlighted.size(), QSize(800, 600));
    // Above 1000 of the 480000 pixels, so a few stray differences wouldn't pass for a drawn
    // result.
    EXPECT_GT(differingPixels(QImage(drawn), highlighted), 1000);
    // SVG is text, so a label can be looked for directly; 0 is the distance of the start vertex
    // from itself.
    EXPECT_TRUE(QString::fromUtf8(read(path(QStringLiteral("d.svg")))).contains(u"d=0"));
}
} // namespace
