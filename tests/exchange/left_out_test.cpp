// What a graph cannot carry is counted or refused, never dropped without a word: GraphML's
// hyperedges, the graphs after the first of a DOT file, and networkx's JSON shapes other than
// node-link.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

namespace {
// Checks both outcomes for input that a graph cannot hold: the reader keeps what it can and notes
// the rest in a ReadReport, or it throws a FileError. The LeftOut tests write short texts to a
// file, read it and compare the graph as well as the report's counters. The NetworkxShapes tests
// have a Python script write the file and compare the whole error text, so a change of wording in
// the reader shows up here.
class LeftOut : public TempFolderTest
{
protected:
    std::string writeText(const char* name, const std::string& text) const
    {
        return zapis(name, Bytes(text.begin(), text.end()));
    }
};

TEST_F(LeftOut, hyperedgesAreCountedAndTheRestIsRead)
{
    const std::string file = writeText(
        "h.graphml",
        R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><graph edgedefault="directed">)"
        R"(<node id="a"/><node id="b"/><node id="c"/><edge source="a" target="b"/>)"
        R"(<hyperedge><endpoint node="a"/><endpoint node="b"/><endpoint node="c"/></hyperedge>)"
        R"(<hyperedge><endpoint node="b"/><endpoint node="c"/></hyperedge>)"
        R"(<edge source="c" target="a"/></graph></graphml>)");
    ReadReport report;
    const SampleGraph graph = describe(*readGraph(file, GraphFormat::GraphML, &report));
    ASSERT_EQ(graph.size(), 3U);
    // Targets count from 1 while the vector counts from 0: {2, 1} is the edge a to b with weight
    // 1, as the file gives none. The edge c to a stands after both hyperedges, so finding it shows
    // that reading went on past them.
    EXPECT_EQ(graph[0].edges, (std::vector<SampleEdge>{{2, 1}}));
    EXPECT_EQ(graph[2].edges, (std::vector<SampleEdge>{{1, 1}}));
    // Counts hyperedge elements, not their endpoints: the two here have three and two.
    EXPECT_EQ(report.hyperedges, 2);
}

// Graphviz's programs draw every graph of a file; we read the first and count the others.
TEST_F(LeftOut, dotWithSeveralGraphsReadsTheFirstAndCountsTheRest)
{
    struct Case
    {
        const char* text;
        std::size_t vertices;
        // Whole graphs after the first; a graph that breaks off is not among them but sets
        // leftText.
        std::int64_t left;
        bool leftText;
    };
    // In the last row b is complete and counts as 1, while c ends in the middle of an edge and
    // gives only leftText. The third row has its first graph undirected with three vertices, so
    // reading the wrong graph would give 2.
    const Case cases[] = {
        {"digraph a { x -> y }\n", 2, 0, false},
        {"digraph a { x -> y }\ngraph b { p -- q -- r }\ndigraph { z }\n", 2, 2, false},
        {"graph b { p -- q -- r }\n/* between */ digraph a { x -> y }", 3, 1, false},
        {"digraph a { x -> y }\ngraph b { p -- q }\ngraph c { p -- ", 2, 1, true},
    };
    for (const Case& c : cases) {
        ReadReport report;
        const SampleGraph graph =
            describe(*readGraph(writeText("g.dot", c.text), GraphFormat::Dot, &report));
        EXPECT_EQ(graph.size(), c.vertices) << c.text;
        EXPECT_EQ(report.leftGraphs, c.left) << c.text;
        EXPECT_EQ(report.leftText, c.leftText) << c.text;
    }
}

struct ShapeCase
{
    const char* shape;
    const char* fault; // after "Súbor „…“ nie je platný súbor JSON: "
};

void PrintTo(const ShapeCase& c, std::ostream* out)
{
    *out << c.shape;
}

class NetworkxShapes : public TempFolderTest, public ::testing::WithParamInterface<ShapeCase>
{
};

// networkx's other JSON shapes, written by networkx, are refused naming what was found.
TEST_P(NetworkxShapes, areRefusedNamingTheShape)
{
    const std::string file = cesta("shape.json");
    const ToolRun run =
        runTool({debianPython, testSourceFolder() + "/networkx_shapes.py", GetParam().shape, file});
    // Stops here if the script failed, since there might be no file to read and the error compared
    // below would be another one.
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // ADD_FAILURE is reached only when readGraph returns. An exception other than FileError leaves
    // the test body and googletest reports it as a failure.
    try {
        readGraph(file, GraphFormat::Json);
        ADD_FAILURE() << GetParam().shape << " was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(),
                  "Súbor „" + file + "“ nie je platný súbor JSON: " + GetParam().fault +
                      ", súbor node-link (networkx node_link_data) má pole vrcholov „nodes“ a "
                      "pole hrán „links“ alebo „edges“.");
    }
}

// adjacency_data has „nodes“, so its fault is the missing edge array; the other two lack „nodes“
// and only that is named, though they have no edge array either.
INSTANTIATE_TEST_SUITE_P(
    TheirFiles, NetworkxShapes,
    ::testing::Values(
        ShapeCase{"adjacency_data",
                  "chýba pole hrán „links“ (ani „edges“): hlavný objekt má kľúče „directed“, "
                  "„multigraph“, „graph“, „nodes“, „adjacency“ (tvar adjacency_data z networkx)"},
        ShapeCase{"cytoscape_data",
                  "chýba pole vrcholov „nodes“: hlavný objekt má kľúče „data“, „directed“, "
                  "„multigraph“, „elements“ (tvar cytoscape_data)"},
        ShapeCase{"tree_data", "chýba pole vrcholov „nodes“: hlavný objekt má kľúče „id“, "
                               "„children“ (tvar tree_data z networkx)"}));
} // namespace
