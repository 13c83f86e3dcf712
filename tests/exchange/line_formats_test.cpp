// The line-based formats: CSV and TSV (Gephi's edge list and matrix, spreadsheets), networkx's
// and igraph's edge lists, yEd's TGF. Files as those tools write them read as the tools mean
// them; what we write reads back with the names, edges and weights (no positions).

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
using Edge = std::tuple<std::int32_t, std::int32_t, std::int32_t>; // source, target from 1

// The graph without its positions, which these formats do not carry.
struct Shape
{
    std::vector<std::string> names;
    std::vector<Edge> edges; // each vertex's edges in list order, vertex by vertex
    friend bool operator==(const Shape&, const Shape&) = default;
};

void PrintTo(const Shape& s, std::ostream* out)
{
    for (const std::string& n : s.names)
        *out << "„" << n << "“ ";
    for (const auto& [from, to, weight] : s.edges)
        *out << from << "->" << to << ":" << weight << ' ';
}

Shape shapeOf(const TGraf& graph)
{
    Shape out;
    const SampleGraph sample = describe(graph);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        out.names.push_back(sample[i].name);
        for (const SampleEdge& e : sample[i].edges)
            out.edges.emplace_back(static_cast<std::int32_t>(i + 1), e.target, e.weight);
    }
    return out;
}

struct FixtureCase
{
    const char* file;
    GraphFormat format;
    Shape shape;
    std::int64_t undirectedEdges;
    std::int64_t roundedWeights;
};

void PrintTo(const FixtureCase& c, std::ostream* out)
{
    *out << c.file;
}

class TheirFile : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(TheirFile, readsNamesEdgesWeightsAndDirections)
{
    const FixtureCase& c = GetParam();
    ReadReport report;
    const auto graph =
        readGraph(testSourceFolder() + "/fixtures/" + c.file, c.format, &report, ReadOptions());
    EXPECT_EQ(shapeOf(*graph), c.shape);
    EXPECT_EQ(report.undirectedEdges, c.undirectedEdges);
    EXPECT_EQ(report.roundedWeights, c.roundedWeights);
    // No position in the file: every vertex laid out, not all on one spot.
    EXPECT_EQ(report.computedPositions, static_cast<std::int64_t>(c.shape.names.size()));
    const SampleGraph laid = describe(*graph);
    EXPECT_TRUE(std::any_of(laid.begin(), laid.end(), [&](const SampleVertex& v) {
        return v.x != laid[0].x || v.y != laid[0].y;
    }));
}

const FixtureCase fixtures[] = {
    // Type decides each edge's direction; Id and Label are skipped; 3.5 rounds to 4; an
    // undirected loop stays one edge.
    {"gephi_edges.csv",
     GraphFormat::Csv,
     {{"Žilina", "Nitra", "Trnava"}, {{1, 2, 2}, {2, 3, 4}, {3, 2, 4}, {3, 1, 1}, {3, 3, 4}}},
     2,
     1},
    // A row to each column; 0 is no edge, 2.5 rounds to 3, D without edges stays.
    {"gephi_matrix.csv",
     GraphFormat::Csv,
     {{"A", "B", "C", "D"}, {{1, 2, 1}, {2, 1, 1}, {2, 3, 3}, {3, 4, 7}}},
     0,
     1},
    {"semicolon_quoted.csv",
     GraphFormat::Csv,
     {{"Bratislava; hlavné mesto", "Košice", "Prešov \"východ\""},
      {{1, 2, 12}, {2, 3, 3}, {3, 1, -4}}},
     0,
     0},
    // A label of text names the edge (weight 1); 2.5 rounds to 3; a node of an id alone is
    // named by it.
    {"yed.tgf",
     GraphFormat::Tgf,
     {{"Žilina", "Nitra a okolie", "Trnava", "4"},
      {{1, 2, 5}, {1, 2, 1}, {2, 3, 1}, {3, 1, 3}, {4, 4, -1}}},
     0,
     1},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, TheirFile, ::testing::ValuesIn(fixtures), [](const auto& param) {
    std::string name = param.param.file;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

struct TextCase
{
    const char* label;
    GraphFormat format;
    const char* extension;
    std::string text;
    Shape shape;
    std::int64_t undirectedEdges = 0;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.label;
}

class LineText : public TempFolderTest, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(LineText, readsTheGraphMeant)
{
    const TextCase& c = GetParam();
    const std::string path =
        zapis(std::string("input.") + c.extension, Bytes(c.text.begin(), c.text.end()));
    ReadOptions left;
    left.layOut = false;
    ReadReport report;
    EXPECT_EQ(shapeOf(*readGraph(path, c.format, &report, left)), c.shape);
    EXPECT_EQ(report.undirectedEdges, c.undirectedEdges);
}

const TextCase texts[] = {
    {"CsvSlovakHeaderAnyCase",
     GraphFormat::Csv,
     "csv",
     "ZDROJ,CIEĽ,VÁHA\na,b,3\n",
     {{"a", "b"}, {{1, 2, 3}}}},
    {"CsvSlovakHeaderWithoutAccents",
     GraphFormat::Csv,
     "csv",
     "zdroj;ciel;vaha;poznamka\na;b;3;x\n",
     {{"a", "b"}, {{1, 2, 3}}}},
    {"CsvHeaderColumnsInAnyOrder",
     GraphFormat::Csv,
     "csv",
     "weight,target,source\n7,b,a\n",
     {{"a", "b"}, {{1, 2, 7}}}},
    {"CsvNoHeaderTwoColumns",
     GraphFormat::Csv,
     "csv",
     "a,b\nb,c\n",
     {{"a", "b", "c"}, {{1, 2, 1}, {2, 3, 1}}}},
    {"CsvNoHeaderThreeColumnsTabs",
     GraphFormat::Csv,
     "csv",
     "a\tb\t2\nb\ta\t-1\n",
     {{"a", "b"}, {{1, 2, 2}, {2, 1, -1}}}},
    // The first row has semicolons alone: the commas after it are in names.
    {"CsvSeparatorOfTheFirstRow",
     GraphFormat::Csv,
     "csv",
     "Source;Target;Weight\na,1;b,2;5\n",
     {{"a,1", "b,2"}, {{1, 2, 5}}}},
    {"CsvByteOrderMarkCrlfAndBlankRows",
     GraphFormat::Csv,
     "csv",
     "\xEF\xBB\xBFSource,Target\r\n\r\na,b\r\n,,\r\n",
     {{"a", "b"}, {{1, 2, 1}}}},
    {"CsvBlanksAroundCellsAndQuotes",
     GraphFormat::Csv,
     "csv",
     "Source, Target ,Weight\n  a ,  \" b \" , 4 \n",
     {{"a", " b "}, {{1, 2, 4}}}},
    {"CsvLineBreakInQuotes",
     GraphFormat::Csv,
     "csv",
     "Source,Target\n\"prvý\nriadok\",b\nb,\"prvý\nriadok\"\n",
     {{"prvý\nriadok", "b"}, {{1, 2, 1}, {2, 1, 1}}}},
    {"CsvEmptyWeightIsOneRowWithoutTargetIsVertex",
     GraphFormat::Csv,
     "csv",
     "Source,Target,Weight\na,b,\nc,,\n",
     {{"a", "b", "c"}, {{1, 2, 1}}}},
    {"CsvLastRowWithoutLineBreak",
     GraphFormat::Csv,
     "csv",
     "Source,Target\na,b",
     {{"a", "b"}, {{1, 2, 1}}}},
    {"CsvTypeAnyCase",
     GraphFormat::Csv,
     "csv",
     "source,target,type\na,b,UNDIRECTED\nb,c,\n",
     {{"a", "b", "c"}, {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}}},
     1},
    {"CsvMatrixMissingCellsAndNewRowVertex",
     GraphFormat::Csv,
     "csv",
     ",a,b\na,,1\nb\nc,2\n",
     {{"a", "b", "c"}, {{1, 2, 1}, {3, 1, 2}}}},
    {"CsvMatrixZeroInAnyForm",
     GraphFormat::Csv,
     "csv",
     ";a;b\na;0.0;-0\nb;0e5;1e0\n",
     {{"a", "b"}, {{2, 2, 1}}}},
    {"CsvEmpty", GraphFormat::Csv, "csv", "", {}},
    {"TsvCommasAreText",
     GraphFormat::Tsv,
     "tsv",
     "Source\tTarget\na,b\tc;d\n",
     {{"a,b", "c;d"}, {{1, 2, 1}}}},
    {"EdgeListNetworkxData",
     GraphFormat::EdgeList,
     "edgelist",
     "x y {'weight': 3}\ny z {}\nz x {\"color\": 'a,}b', 'weight': 2, 'w': [1, {2: 3}]}\n",
     {{"x", "y", "z"}, {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}}}},
    {"EdgeListCommentsBlanksAndLoneVertex",
     GraphFormat::EdgeList,
     "edgelist",
     "# a comment\n\n  a\t b  7 # weight 7\r\nc\nb a\n",
     {{"a", "b", "c"}, {{1, 2, 7}, {2, 1, 1}}}},
    {"EdgeListFurtherColumnsSkipped",
     GraphFormat::EdgeList,
     "ncol",
     "a b 2 red 0.5\n",
     {{"a", "b"}, {{1, 2, 2}}}},
    {"EdgeListIgraphIdsAreNames",
     GraphFormat::EdgeList,
     "txt",
     "1 0\n0 2\n",
     {{"1", "0", "2"}, {{1, 2, 1}, {2, 3, 1}}}},
    {"TgfEmptyLabelAndLabelWithBlanks",
     GraphFormat::Tgf,
     "tgf",
     "1 \n2  dva  \n#\n2 1 3 \n",
     {{"", " dva  "}, {{2, 1, 3}}}},
    {"TgfWithoutEdgeSection", GraphFormat::Tgf, "tgf", "a A\nb B\n", {{"A", "B"}, {}}},
};

INSTANTIATE_TEST_SUITE_P(Texts, LineText, ::testing::ValuesIn(texts),
                         [](const auto& param) { return std::string(param.param.label); });

struct WriteCase
{
    GraphFormat format;
    const char* extension;
    std::string text;
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.extension;
}

class LineWriter : public TempFolderTest, public ::testing::WithParamInterface<WriteCase>
{
};

// Two parallel edges, a loop and a vertex without edges; a name that needs quotes in CSV
// (the edge list cannot carry its blanks and gets one without).
TEST_P(LineWriter, writesTheFormatsText)
{
    const WriteCase& c = GetParam();
    const std::string second = c.format == GraphFormat::EdgeList ? "Nitra" : "Nitra, \"mesto\"";
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, {{"Žilina", 10, 20, {{2, 5}, {2, -3}}},
                  {second, 30, 40, {{2, 0}}},
                  {"Osamotený", 50, 60, {}}});
    const std::string path = cesta(std::string("graph.") + c.extension);
    writeGraph(graph, path, c.format);
    const Bytes written = precitaj(path);
    EXPECT_EQ(std::string(written.begin(), written.end()), c.text);
}

const WriteCase writeCases[] = {
    {GraphFormat::Csv, "csv",
     "Source,Target,Weight,Type\nŽilina,\"Nitra, \"\"mesto\"\"\",5,Directed\n"
     "Žilina,\"Nitra, \"\"mesto\"\"\",-3,Directed\n"
     "\"Nitra, \"\"mesto\"\"\",\"Nitra, \"\"mesto\"\"\",0,Directed\nOsamotený,,,\n"},
    {GraphFormat::Tsv, "tsv",
     "Source\tTarget\tWeight\tType\nŽilina\t\"Nitra, \"\"mesto\"\"\"\t5\tDirected\n"
     "Žilina\t\"Nitra, \"\"mesto\"\"\"\t-3\tDirected\n"
     "\"Nitra, \"\"mesto\"\"\"\t\"Nitra, \"\"mesto\"\"\"\t0\tDirected\nOsamotený\t\t\t\n"},
    {GraphFormat::EdgeList, "edgelist",
     "Žilina Nitra 5\nŽilina Nitra -3\nNitra Nitra 0\nOsamotený\n"},
    {GraphFormat::Tgf, "tgf",
     "1 Žilina\n2 Nitra, \"mesto\"\n3 Osamotený\n#\n1 2 5\n1 2 -3\n2 2 0\n"},
};

INSTANTIATE_TEST_SUITE_P(Formats, LineWriter, ::testing::ValuesIn(writeCases),
                         [](const auto& param) { return std::string(param.param.extension); });
} // namespace

namespace {
struct RoundTripCase
{
    GraphFormat format;
    const char* extension;
    bool keepsOrder; // TGF numbers its vertices; the others name them as the edges do
};

void PrintTo(const RoundTripCase& c, std::ostream* out)
{
    *out << c.extension;
}

// Each vertex's edges as (target's name, weight) in list order, by the vertex's name.
std::map<std::string, std::vector<std::pair<std::string, std::int32_t>>>
edgesByName(const SampleGraph& graph)
{
    std::map<std::string, std::vector<std::pair<std::string, std::int32_t>>> out;
    for (const SampleVertex& v : graph) {
        auto& edges = out[v.name];
        for (const SampleEdge& e : v.edges)
            edges.emplace_back(graph[static_cast<std::size_t>(e.target - 1)].name, e.weight);
    }
    return out;
}

// The samples a format carries: the tricky names without those it cannot write (an empty
// name in CSV, a line break in TGF, any blank in an edge list).
std::vector<NamedSample> carriedSamples(GraphFormat format)
{
    std::vector<NamedSample> out;
    for (NamedSample sample : sampleGraphs()) {
        if (sample.label == "TrickyNames") {
            if (format == GraphFormat::EdgeList)
                continue;
            std::erase_if(sample.graph, [&](const SampleVertex& v) {
                return format == GraphFormat::Tgf
                           ? v.name.find_first_of("\r\n") != std::string::npos
                           : v.name.empty();
            });
            for (SampleVertex& v : sample.graph)
                v.edges.clear(); // their targets were by position
            for (std::size_t i = 0; i < sample.graph.size(); ++i)
                sample.graph[i].edges.push_back(
                    {static_cast<std::int32_t>((i + 1) % sample.graph.size() + 1),
                     static_cast<std::int32_t>(i)});
        }
        out.push_back(std::move(sample));
    }
    return out;
}

class LineRoundTrip : public TempFolderTest, public ::testing::WithParamInterface<RoundTripCase>
{
};

// .dat → format → .dat keeps the names, the edges and the weights (and in TGF the order);
// never the bytes, since no position goes through: the vertices are laid out anew.
TEST_P(LineRoundTrip, keepsNamesEdgesAndWeights)
{
    const RoundTripCase& c = GetParam();
    for (const NamedSample& sample : carriedSamples(c.format)) {
        SCOPED_TRACE(sample.label);
        NullCanvas canvas;
        TGraf original(&canvas);
        build(original, sample.graph);
        const std::string start = cesta("start.dat");
        original.Uloz(start);
        const std::string middle = cesta(std::string("middle.") + c.extension);
        writeGraph(*readGraph(start, GraphFormat::Dat), middle, c.format);
        const std::string end = cesta("end.dat");
        writeGraph(*readGraph(middle, c.format), end, GraphFormat::Dat);
        const auto back = readGraph(end, GraphFormat::Dat);
        if (c.keepsOrder)
            EXPECT_EQ(shapeOf(*back), shapeOf(original));
        else
            EXPECT_EQ(edgesByName(describe(*back)), edgesByName(sample.graph));
        EXPECT_EQ(back->PocetVrcholov, original.PocetVrcholov);
    }
}

const RoundTripCase roundTrips[] = {{GraphFormat::Csv, "csv", false},
                                    {GraphFormat::Tsv, "tsv", false},
                                    {GraphFormat::EdgeList, "edgelist", false},
                                    {GraphFormat::Tgf, "tgf", true}};

INSTANTIATE_TEST_SUITE_P(Formats, LineRoundTrip, ::testing::ValuesIn(roundTrips),
                         [](const auto& param) { return std::string(param.param.extension); });
} // namespace
