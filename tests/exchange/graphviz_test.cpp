// Graphviz, whose DOT we did not write, renders our DOT without a complaint and places the
// vertices as we do; DOT as people write it (subgraphs, defaults, quoted ids, comments) is
// read into the graph it describes.

#include "exchange/graph_exchange.h"
#include "exchange/outside_tools.h"
#include "exchange/sample_graphs.h"
#include "shared/null_canvas.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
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
    const auto graph = readGraph(input, GraphFormat::Dot, &canvas);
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
      {"Banská\nBystrica", 200, 80, {{3, -2}, {4, -2}, {1, 3}}},
      {"c!", 150, 150, {{3, 4}, {1, 4}}},
      {"<b>d</b> &amp; e", 50, 10, {{2, 1}}}}},
    {"UndirectedEdgesAsWritten",
     R"(graph { a [pos="0,0"]; b [pos="10,0"]; b -- a -- b; a -- a })",
     {{"a", 0, 0, {{2, 1}, {1, 1}}}, {"b", 10, 0, {{1, 1}}}}},
    {"StrictMergesParallelEdges",
     R"(strict digraph { x [pos="1,-2"]; x -> x [label=5]; x -> x [label=6] })",
     {{"x", 1, 2, {{1, 6}}}}},
    {"EscapesInLabels",
     R"(digraph { v [label="\\N is \N, \"q\" \\\\ end\\", pos="0,0"]; })",
     {{"\\N is v, \"q\" \\\\ end\\", 0, 0, {}}}},
    {"NoIntegerWeightOrLabelGivesOne",
     R"(digraph { a [pos="0,0"]; a -> a [label="12 kusov"]; a -> a [weight=""]; })",
     {{"a", 0, 0, {{1, 1}, {1, 1}}}}},
};

INSTANTIATE_TEST_SUITE_P(Files, HandWrittenDot, ::testing::ValuesIn(handWritten),
                         [](const auto& param) { return std::string(param.param.label); });

// A DOT file without positions is laid out by neato into the default surface, with room
// for the circles and the names.
TEST_F(TempFolderTest, dotWithoutPositionsIsLaidOutInTheSurface)
{
    const std::string dot = "digraph { a -> b -> c -> d -> a; e; a -> e; f [pos=\"5,5\"] }";
    const std::string input = zapis("input.dot", Bytes(dot.begin(), dot.end()));
    NullCanvas canvas;
    const SampleGraph graph = describe(*readGraph(input, GraphFormat::Dot, &canvas));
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
    EXPECT_GE(minX, 35);
    EXPECT_GE(minY, 26);
    EXPECT_LE(maxX, 706 - 10);
    EXPECT_LE(maxY, 493 - 10);
    // The picture fills the surface in at least one direction.
    EXPECT_TRUE(maxX - minX > 500 || maxY - minY > 400) << maxX - minX << " x " << maxY - minY;
}
} // namespace
