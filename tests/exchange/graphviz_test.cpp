// Graphviz, whose DOT we did not write, renders our DOT without a complaint and places the
// vertices as we do; DOT as people write it (subgraphs, defaults, quoted ids, comments) is
// read into the graph it describes.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace {
class GraphvizRenders : public TempFolderTest, public ::testing::WithParamInterface<NamedSample>
{
};

class NeatoPlaces : public GraphvizRenders
{
};

TEST_P(GraphvizRenders, withoutWarnings)
{
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, GetParam().graph);
    const std::string file = cesta("graph.dot");
    writeGraph(graph, file, GraphFormat::Dot);
    for (const std::string program : {"dot", "neato"}) {
        // dot's layered layout of a random graph with a hundred edge labels takes minutes;
        // neato -n2, which draws our places, covers it.
        if (program == "dot" && GetParam().graph.size() > 50)
            continue;
        const ToolRun run = runTool({program, "-n2", "-Tsvg", "-o", cesta("out.svg"), file});
        EXPECT_EQ(run.exitCode, 0) << program << ": " << run.errors;
        EXPECT_EQ(run.errors, "") << program;
    }
}

// neato -n2 keeps our places: its plain output, in inches with y upwards, differs from ours
// by one shift only.
TEST_P(NeatoPlaces, keepTheOnesWeWrote)
{
    const SampleGraph& sample = GetParam().graph;
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, sample);
    const std::string file = cesta("graph.dot");
    writeGraph(graph, file, GraphFormat::Dot);
    const ToolRun run = runTool({"neato", "-n2", "-Tplain", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::istringstream lines(run.output);
    std::map<int, std::pair<double, double>> placed;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, id;
        double x, y;
        if (words >> kind >> id >> x >> y && kind == "node")
            placed[std::stoi(id.substr(1))] = {x * 72, y * 72};
    }
    ASSERT_EQ(placed.size(), sample.size());
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const auto [x, y] = placed[static_cast<int>(i + 1)];
        const auto [x1, y1] = placed[1];
        EXPECT_NEAR(x - x1, sample[i].x - sample[0].x, 0.5) << "vertex " << i + 1;
        EXPECT_NEAR(y - y1, -(sample[i].y - sample[0].y), 0.5) << "vertex " << i + 1;
    }
}

// Graphviz prints places with five digits, too few to compare the 32-bit extremes.
std::vector<NamedSample> placesGraphvizPrints()
{
    std::vector<NamedSample> out = sampleGraphs();
    std::erase_if(out, [](const NamedSample& s) { return s.label == "Extremes"; });
    return out;
}

INSTANTIATE_TEST_SUITE_P(OurFiles, GraphvizRenders, ::testing::ValuesIn(sampleGraphs()),
                         [](const auto& param) { return param.param.label; });
INSTANTIATE_TEST_SUITE_P(OurFiles, NeatoPlaces, ::testing::ValuesIn(placesGraphvizPrints()),
                         [](const auto& param) { return param.param.label; });

struct HandWritten
{
    const char* label;
    std::string dot;
    SampleGraph expected;
};

void PrintTo(const HandWritten& c, std::ostream* out)
{
    *out << c.label;
}

class HandWrittenDot : public TempFolderTest, public ::testing::WithParamInterface<HandWritten>
{
};

TEST_P(HandWrittenDot, convertsToTheGraphItDescribes)
{
    const HandWritten& c = GetParam();
    const std::string input = zapis("input.gv", Bytes(c.dot.begin(), c.dot.end()));
    NullCanvas canvas;
    const auto graph = readGraph(input, GraphFormat::Dot);
    EXPECT_EQ(describe(*graph), c.expected);

    // And into the same .dat bytes as the graph built by hand.
    const std::string converted = cesta("converted.dat");
    writeGraph(*graph, converted, GraphFormat::Dat);
    TGraf expected(&canvas);
    build(expected, c.expected);
    expected.Uloz(cesta("expected.dat"));
    EXPECT_EQ(precitaj(converted), precitaj(cesta("expected.dat")));
}

const HandWritten handWritten[] = {
    {"SubgraphsDefaultsQuotedIdsComments",
     R"(/* A graph as a person writes it. */
digraph "Môj graf" {
    // Defaults for every node.
    node [shape=circle, fontname="DejaVu Sans"];
    "Žilina" [pos="100,-50"];          # a quoted id and no label: the id is the name
    B [label="Banská\nBystrica", pos="200,-80!"];
    subgraph cluster_juh {
        label = "ignored";
        node [label="\N!"];
        c [pos="150.4,-149.6"];
        d [pos="50,-10", label=<<b>d</b> &amp; e>];
    }
    "Žilina" -> B [label="7"];
    B -> {c d} [weight=-2];
    c -> c -> "Žilina" [weight=1.5, label="4"];
    subgraph { edge [weight=3]; B -> "Žilina" [label="9"] }
    d -> B [label="x"];
})",
     {{"Žilina", 100, 50, {{2, 7}}},
      {"Banská Bystrica", 200, 80, {{3, -2}, {4, -2}, {1, 3}}},
      {"c!", 150, 150, {{3, 2}, {1, 2}}},
      {"d & e", 50, 10, {{2, 1}}}}},
    // Each undirected edge goes both ways; a loop stays one.
    {"UndirectedEdgesBothWays",
     R"(graph { a [pos="0,0"]; b [pos="10,0"]; b -- a -- b [label=4]; a -- a })",
     {{"a", 0, 0, {{2, 4}, {1, 1}, {2, 4}}}, {"b", 10, 0, {{1, 4}, {1, 4}}}}},
    {"StrictUndirected",
     R"(strict graph { x [pos="1,-2"]; y [pos="3,-4"]; x -- y; y -- x })",
     {{"x", 1, 2, {{2, 1}}}, {"y", 3, 4, {{1, 1}}}}},
    {"StrictMergesParallelEdges",
     R"(strict digraph { x [pos="1,-2"]; x -> x [label=5]; x -> x [label=6] })",
     {{"x", 1, 2, {{1, 6}}}}},
    {"EscapesInLabels",
     R"(digraph G { v [label="\\N is \N, \"q\" \\\\ end\\", pos="0,0"];
                    w [label="a\nb\lc\rd \G \E", pos="0,0"] })",
     {{"\\N is v, \"q\" \\\\ end\\", 0, 0, {}}, {"a b c d G E", 0, 0, {}}}},
    // Text is a caption, not a weight; numbers with a fraction are rounded.
    {"WeightsFromNumbersOnly",
     R"(digraph { a [pos="0,0"]; a -> a [label="12 kusov"]; a -> a [weight=""];
                  a -> a [label="a→b"]; a -> a [weight=2.5]; a -> a [label="3.7"];
                  a -> a [label="-2.5"]; a -> a [weight=x, label="1e1"]; a -> a [label=<5>] })",
     {{"a", 0, 0, {{1, 1}, {1, 1}, {1, 1}, {1, 3}, {1, 4}, {1, -3}, {1, 10}, {1, 1}}}}},
    {"RecordFields",
     R"(digraph { node [shape=record];
                  r [label="<f0> left|<f1> middle|{a|<x>b| c\|d }|", pos="0,0"];
                  m [shape=Mrecord, label="{\N|\<p\>}", pos="0,0"];
                  p [shape=box, label="a|b", pos="0,0"]; q [pos="0,0"] })",
     {{"left | middle | a | b | c|d", 0, 0, {}},
      {"m | <p>", 0, 0, {}},
      {"a|b", 0, 0, {}},
      {"q", 0, 0, {}}}},
    {"HtmlLabels",
     R"(digraph { h [label=<<table><tr><td>A &lt;1&gt;</td><td>B&#233;&#x17E;</td></tr>
                  </table>>, pos="0,0"];
                  i [label=<x<br/>y <i>z</i>w &quot;&amp;nbsp;&quot; &bogus; &#0;>, pos="0,0"] })",
     {{"A <1> Béž", 0, 0, {}}, {"x y zw \"&nbsp;\" &bogus; &#0;", 0, 0, {}}}},
    // A lone "&" stays as written; tags expat cannot read leave the id, as Graphviz shows it.
    {"HtmlLabelsGraphvizRefuses",
     R"(digraph { a [label=<x<br>y>, pos="0,0"]; b [label=<1 & 2 &#xD800;>, pos="0,0"];
                  c [label=<<B>c</b>>, pos="0,0"] })",
     {{"a", 0, 0, {}}, {"1 & 2 &#xD800;", 0, 0, {}}, {"c", 0, 0, {}}}},
    // A "<" before a reference expat refuses: the label is unreadable however the "&" is
    // written (this once escaped it without end).
    {"HtmlLabelRefusedBeforeAReference",
     R"(digraph { a [label=<x<&#0; & z>y>, pos="0,0"]; b [label=<&é; &#x110000; &a:b; &a.b-c_1;>, pos="0,0"] })",
     {{"a", 0, 0, {}}, {"&é; &#x110000; &a:b; &a.b-c_1;", 0, 0, {}}}},
    {"Latin1",
     "digraph { graph [charset=latin1]; \"\xC9va\" [pos=\"0,0\"]; "
     "b [label=\"\\N \xE0 \xFF\", pos=\"0,0\"] }",
     {{"Éva", 0, 0, {}}, {"b à ÿ", 0, 0, {}}}},
    {"Latin1Html",
     "digraph { charset=latin1; a [label=<\xE9 &amp; <b>\xFF</b>>, pos=\"0,0\"] }",
     {{"é & ÿ", 0, 0, {}}}},
    {"Latin1SpelledAsIso",
     "digraph { charset=\"iso-8859-1\"; \"\xE9\" [pos=\"0,0\"] }",
     {{"é", 0, 0, {}}}},
    {"Utf8", "digraph { \"\xC3\xA9\" [pos=\"0,0\"] }", {{"é", 0, 0, {}}}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     R"(digraph { a [pos="1,-2"] })",
     {{"a", 1, 2, {}}}},
    // A layout's box: positions turned within it, from its top left corner.
    {"BoundingBoxTurnsPositions",
     R"(digraph { graph [bb="-10,5,90,105"]; a [pos="-10,105"]; b [pos="40.5,5.4"];
                  c [pos="90,55,7!"] })",
     {{"a", 0, 0, {}}, {"b", 51, 100, {}}, {"c", 100, 50, {}}}},
    {"CrLfAndComments",
     "digraph {\r\n# one\r\n\ta [pos=\"1,-1\"]; /* two */\r\n}\r\n",
     {{"a", 1, 1, {}}}},
    {"LineBreakInQuotedLabel", "digraph { a [label=\"x\ny\", pos=\"0,0\"] }", {{"x\ny", 0, 0, {}}}},
    {"NestedBraces",
     "digraph { a [pos=\"0,0\"] " + std::string(100, '{') +
         "b [pos=\"1,0\"] c [pos=\"2,0\"] b -> c" + std::string(100, '}') + " a -> b }",
     {{"a", 0, 0, {{2, 1}}}, {"b", 1, 0, {{3, 1}}}, {"c", 2, 0, {}}}},
};

INSTANTIATE_TEST_SUITE_P(Files, HandWrittenDot, ::testing::ValuesIn(handWritten),
                         [](const auto& param) { return std::string(param.param.label); });

// What reading did beyond reading: rounded weights counted, undirected edges and the vertices
// laid out said.
TEST_F(TempFolderTest, dotReadReportsRoundingDirectionAndLayout)
{
    const std::string dot =
        R"(graph { a -- b [weight=2.5]; b -- c [label="3.7"]; c -- a [label=4] })";
    ReadReport report;
    const auto graph =
        readGraph(zapis("g.gv", Bytes(dot.begin(), dot.end())), GraphFormat::Dot, &report);
    EXPECT_EQ(graph->PocetVrcholov, 3);
    EXPECT_TRUE(report.undirected);
    EXPECT_EQ(report.roundedWeights, 2);
    EXPECT_EQ(report.computedPositions, 3);
    EXPECT_EQ(report.layoutEngine, "neato");
}

// Vertices with a position keep it; the others, even one only named by an edge, are laid out.
TEST_F(TempFolderTest, dotVerticesWithoutPositionAreLaidOutAroundThePlacedOnes)
{
    const std::string dot =
        R"(digraph { a [pos="100,-100"]; b [pos="400,-300!"]; a -> c -> b; c -> d })";
    ReadReport report;
    const SampleGraph graph = describe(
        *readGraph(zapis("g.dot", Bytes(dot.begin(), dot.end())), GraphFormat::Dot, &report));
    ASSERT_EQ(graph.size(), 4u);
    EXPECT_EQ(graph[0].x, 100);
    EXPECT_EQ(graph[0].y, 100);
    EXPECT_EQ(graph[1].x, 400);
    EXPECT_EQ(graph[1].y, 300);
    EXPECT_EQ(report.computedPositions, 2);
    for (std::size_t i = 2; i < 4; ++i) {
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::hypot(graph[i].x - graph[j].x, graph[i].y - graph[j].y), 20)
                << "vertices " << j + 1 << " and " << i + 1 << " overlap";
    }
}

// cgraph keeps state between files in its lexer and parser: a file it refused, whatever the
// fault, leaves nothing that changes the next read.
struct DamagedDot
{
    const char* label;
    std::string content;
    bool refused = true; // else only its first graph, "a", is read
};

class DamagedThenGood : public TempFolderTest, public ::testing::WithParamInterface<DamagedDot>
{
};

TEST_P(DamagedThenGood, goodFileReadsWhole)
{
    const std::string& bad = GetParam().content;
    try {
        const auto first =
            readGraph(zapis("bad.dot", Bytes(bad.begin(), bad.end())), GraphFormat::Dot);
        EXPECT_FALSE(GetParam().refused) << "read a damaged file";
        EXPECT_EQ(describe(*first).at(0).name, "a");
    } catch (const FileError& e) {
        EXPECT_TRUE(GetParam().refused) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
    const std::string good = "digraph {\n x [pos=\"1,-2\"]\n y [pos=\"3,-4\"]\n x -> y\n}\n";
    const std::string goodFile = zapis("good.dot", Bytes(good.begin(), good.end()));
    EXPECT_EQ(describe(*readGraph(goodFile, GraphFormat::Dot)),
              (SampleGraph{{"x", 1, 2, {{2, 1}}}, {"y", 3, 4, {}}}));
    // Nor is the good file's line count off afterwards.
    const std::string badLine = "digraph {\n\n\n x -> ;\n}";
    try {
        readGraph(zapis("bad2.dot", Bytes(badLine.begin(), badLine.end())), GraphFormat::Dot);
        ADD_FAILURE() << "read a damaged file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("na riadku 4 pri „;“"), std::string::npos) << e.what();
    }
}

const DamagedDot damaged[] = {
    {"NestedTooDeep",
     "digraph {\na\n" + std::string(3400, '{') + "b c" + std::string(3400, '}') + "\n}"},
    {"Syntax", "digraph { a -> -> }"},
    {"SyntaxInSubgraph", "digraph { subgraph s { a -> -> } }"},
    {"UnclosedString", "digraph { a [label=\"x }"},
    {"UnclosedHtml", "digraph { a [label=<x }"},
    // Like Graphviz's programs, the reader reads the file's first graph; what follows is
    // counted (left_out_test.cpp).
    {"TwoGraphs", "digraph { a } digraph { b } digraph { c }", false},
    {"TextAfterTheGraph", "digraph { a } {{{", false},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedThenGood, ::testing::ValuesIn(damaged),
                         [](const auto& param) { return std::string(param.param.label); });

// A layout by Graphviz, in points with y upwards within its bb, lands right way up: a node
// Graphviz draws above another is above it in ours, and the box starts at (0, 0).
TEST_F(TempFolderTest, graphvizLayoutsLandRightWayUp)
{
    const std::string dot =
        "digraph { top -> middle -> bottom; top -> side; side -> bottom; left -> top }";
    const std::string input = zapis("in.gv", Bytes(dot.begin(), dot.end()));
    for (const std::string program : {"dot", "neato"}) {
        const ToolRun plain = runTool({program, "-Tplain", input});
        ASSERT_EQ(plain.exitCode, 0) << plain.errors;
        std::map<std::string, std::pair<double, double>> theirs;
        std::istringstream lines(plain.output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind, id;
            double x, y;
            if (words >> kind >> id >> x >> y && kind == "node")
                theirs[id] = {x, y};
        }
        const ToolRun laidOut = runTool({program, "-Tdot", input});
        ASSERT_EQ(laidOut.exitCode, 0) << laidOut.errors;
        const std::string output =
            zapis(program + ".gv", Bytes(laidOut.output.begin(), laidOut.output.end()));
        ReadReport report;
        const SampleGraph ours = describe(*readGraph(output, GraphFormat::Dot, &report));
        EXPECT_EQ(report.computedPositions, 0) << program;
        ASSERT_EQ(ours.size(), theirs.size()) << program;
        for (const SampleVertex& a : ours) {
            EXPECT_GE(a.x, 0) << program << " " << a.name;
            EXPECT_GE(a.y, 0) << program << " " << a.name;
            for (const SampleVertex& b : ours) {
                const double up = theirs[a.name].second - theirs[b.name].second;
                const double right = theirs[a.name].first - theirs[b.name].first;
                if (up > 0.1) {
                    EXPECT_LT(a.y, b.y) << program << ": " << a.name << " above " << b.name;
                }
                if (right > 0.1) {
                    EXPECT_GT(a.x, b.x) << program << ": " << a.name << " right of " << b.name;
                }
            }
        }
    }
}

// A graph too large for neato to end soon is laid out by sfdp, still inside the surface.
TEST_F(TempFolderTest, largeGraphWithoutPositionsIsLaidOutBySfdp)
{
    std::string dot = "graph {\n";
    for (int i = 1; i < 10000; ++i)
        dot += std::to_string(i) + " -- " + std::to_string((i * 7919 + 13) % i) + "\n";
    dot += "}\n";
    ReadReport report;
    const SampleGraph graph = describe(
        *readGraph(zapis("large.gv", Bytes(dot.begin(), dot.end())), GraphFormat::Dot, &report));
    EXPECT_EQ(report.layoutEngine, "sfdp");
    ASSERT_EQ(graph.size(), 10000u);
    for (const SampleVertex& v : graph) {
        EXPECT_TRUE(v.x >= 0 && v.x <= 706 && v.y >= 0 && v.y <= 493)
            << v.name << " at " << v.x << "," << v.y;
    }
}

// sfdp moves pinned vertices: the placed keep their own positions and the others are fitted
// into a surface-sized box around them.
TEST_F(TempFolderTest, largeGraphWithSomePositionsKeepsThem)
{
    std::string dot = "graph {\n0 [pos=\"1000,-1000\"]\n1 [pos=\"1100,-1050\"]\n";
    for (int i = 1; i < 1000; ++i)
        dot += std::to_string(i) + " -- " + std::to_string((i * 7919 + 13) % i) + "\n";
    dot += "}\n";
    ReadReport report;
    const SampleGraph graph = describe(
        *readGraph(zapis("large.gv", Bytes(dot.begin(), dot.end())), GraphFormat::Dot, &report));
    EXPECT_EQ(report.layoutEngine, "sfdp");
    EXPECT_EQ(report.computedPositions, 998);
    ASSERT_EQ(graph.size(), 1000u);
    EXPECT_EQ(std::pair(graph[0].x, graph[0].y), std::pair(1000, 1000));
    EXPECT_EQ(std::pair(graph[1].x, graph[1].y), std::pair(1100, 1050));
    // The box: centred on the placed ones, the surface less its margin (686 x 473).
    for (const SampleVertex& v : graph) {
        EXPECT_TRUE(std::abs(v.x - 1050) <= 343 && std::abs(v.y - 1025) <= 237)
            << v.name << " at " << v.x << "," << v.y;
    }
}

// Every example graph that graphviz-doc ships reads: those without positions are laid out
// inside the default surface, those with a layout of their own land right way up.
TEST_F(TempFolderTest, graphvizExamplesRead)
{
    const std::filesystem::path examples = "/usr/share/doc/graphviz/examples/graphs";
    ASSERT_TRUE(std::filesystem::is_directory(examples)) << "graphviz-doc is not installed";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(examples)) {
        std::string name = entry.path().filename().string();
        std::string file = entry.path().string();
        if (name.ends_with(".gz")) {
            const ToolRun unpacked = runTool({"gzip", "-dc", file});
            ASSERT_EQ(unpacked.exitCode, 0) << file;
            name.resize(name.size() - 3);
            file = zapis(name, Bytes(unpacked.output.begin(), unpacked.output.end()));
        }
        if (!name.ends_with(".gv"))
            continue;
        ++files;
        const Bytes bytes = precitaj(file);
        const bool positions =
            std::string(bytes.begin(), bytes.end()).find("pos=") != std::string::npos;
        ReadReport report;
        try {
            const SampleGraph graph = describe(*readGraph(file, GraphFormat::Dot, &report));
            EXPECT_FALSE(graph.empty()) << name;
            for (const SampleVertex& v : graph) {
                if (!positions) {
                    EXPECT_TRUE(v.x >= 0 && v.x <= 706 && v.y >= 0 && v.y <= 493)
                        << name << ": " << v.name << " at " << v.x << "," << v.y;
                } else {
                    EXPECT_GE(v.y, 0) << name << ": " << v.name;
                }
            }
        } catch (const FileError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(files, 50);
}

// A DOT file without positions is laid out by neato into the default surface, with room
// for the circles.
TEST_F(TempFolderTest, dotWithoutPositionsIsLaidOutInTheSurface)
{
    const std::string dot = "digraph { a -> b -> c -> d -> a; e; a -> e; f }";
    const std::string input = zapis("input.dot", Bytes(dot.begin(), dot.end()));
    const SampleGraph graph = describe(*readGraph(input, GraphFormat::Dot));
    ASSERT_EQ(graph.size(), 6u);
    std::int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (std::size_t i = 0; i < graph.size(); ++i) {
        minX = std::min(minX, graph[i].x);
        maxX = std::max(maxX, graph[i].x);
        minY = std::min(minY, graph[i].y);
        maxY = std::max(maxY, graph[i].y);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::hypot(graph[i].x - graph[j].x, graph[i].y - graph[j].y), 20)
                << "vertices " << j + 1 << " and " << i + 1 << " overlap";
    }
    EXPECT_GE(minX, 10);
    EXPECT_GE(minY, 10);
    EXPECT_LE(maxX, 706 - 10);
    EXPECT_LE(maxY, 493 - 10);
    // The picture fills the surface in at least one direction.
    EXPECT_TRUE(maxX - minX > 500 || maxY - minY > 400) << maxX - minX << " x " << maxY - minY;
}
} // namespace
