// Graphs nested in nodes are read whole: yEd's group nodes and nested GraphML graphs, Gephi's
// hierarchies in GEXF. Every vertex at any depth is a vertex, the group or parent node too
// (its tool draws it), and every edge that reaches one is read.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct NestedCase
{
    const char* file; // in fixtures/
    GraphFormat format;
    std::vector<std::string> names; // in the file's order, each node before those inside it
    std::int64_t edges;             // of the graph read (an undirected edge is two)
    std::int64_t nested;
    bool networkxReadsWhole; // networkx 2.8 reads group nodes and GEXF hierarchies only
};

void PrintTo(const NestedCase& c, std::ostream* out)
{
    *out << c.file;
}

class NestedGraphs : public ::testing::TestWithParam<NestedCase>
{
};

TEST_P(NestedGraphs, areReadWhole)
{
    const NestedCase& c = GetParam();
    const std::string file = testSourceFolder() + "/fixtures/" + c.file;
    ReadReport report;
    const SampleGraph graph = describe(*readGraph(file, c.format, &report));
    std::vector<std::string> names;
    std::int64_t edges = 0;
    for (const SampleVertex& v : graph) {
        names.push_back(v.name);
        edges += static_cast<std::int64_t>(v.edges.size());
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(edges, c.edges);
    EXPECT_EQ(report.nestedVertices, c.nested);
    if (!c.networkxReadsWhole)
        return;
    const ToolRun run = runTool(
        {debianPython, "-c",
         "import networkx, sys\n"
         "g = (networkx.read_gexf if sys.argv[1].endswith('gexf') else networkx.read_graphml)"
         "(sys.argv[1])\n"
         "print(g.number_of_nodes(), g.number_of_edges())",
         file});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::int64_t fileEdges = report.undirectedEdges + report.directedEdges;
    EXPECT_EQ(run.output, std::to_string(names.size()) + " " + std::to_string(fileEdges) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, NestedGraphs,
    ::testing::Values(
        // The inner graph's edge is undirected (two edges); one edge reaches inside.
        NestedCase{"nested.graphml",
                   GraphFormat::GraphML,
                   {"n0", "n1", "n1::n0", "n1::n1", "n2"},
                   4,
                   2,
                   false},
        NestedCase{"nested_apart.graphml",
                   GraphFormat::GraphML,
                   {"n0", "n1", "n1::n0", "n1::n1", "n2"},
                   3,
                   2,
                   false},
        NestedCase{"yed_group.graphml",
                   GraphFormat::GraphML,
                   {"Vonku", "Skupina", "Prvý", "Druhý"},
                   3,
                   2,
                   true},
        NestedCase{"hierarchy.gexf",
                   GraphFormat::Gexf,
                   {"Kontinent", "Krajina", "Mesto", "Dedina", "Ostrov"},
                   3,
                   3,
                   true}),
    [](const auto& param) {
        std::string name = param.param.file;
        return name.substr(0, name.find('.'));
    });
} // namespace
