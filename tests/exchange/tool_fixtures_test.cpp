// Files of other tools, written by hand to their dialects (yEd, Gephi, Cytoscape): names,
// positions, weights and direction as the tool meant them.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct FixtureCase
{
    const char* file; // in fixtures/
    GraphFormat format;
    SampleGraph expected; // a vertex the file does not place is checked only by its name
    std::vector<bool> placed;
    bool undirected;
    std::int64_t roundedWeights;
};

class Fixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(Fixture, readsNamesPositionsAndEdges)
{
    const FixtureCase& c = GetParam();
    ReadReport report;
    const auto graph = readGraph(testSourceFolder() + "/fixtures/" + c.file, c.format, &report);
    SampleGraph found = describe(*graph);
    ASSERT_EQ(found.size(), c.expected.size());
    std::int64_t unplaced = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!c.placed[i]) {
            ++unplaced;
            found[i].x = c.expected[i].x;
            found[i].y = c.expected[i].y;
        }
    }
    EXPECT_EQ(found, c.expected);
    EXPECT_EQ(report.computedPositions, unplaced);
    EXPECT_EQ(report.undirected, c.undirected);
    EXPECT_EQ(report.roundedWeights, c.roundedWeights);
}

const FixtureCase fixtures[] = {
    // The centre of each y:Geometry box; the first y:NodeLabel; a node without graphics is
    // laid out and named by its id.
    {"yed.graphml",
     GraphFormat::GraphML,
     {{"Bratislava", 115, 65, {{2, 1}}}, {"Košice & okolie", 0, 210, {}}, {"n2", 0, 0, {{1, 1}}}},
     {true, true, false},
     false,
     0},
    // Gephi's float x/y and double weights, rounded (halves away from zero); y as written.
    {"gephi.graphml",
     GraphFormat::GraphML,
     {{"Trenčín", -121, 89, {{2, 2}}}, {"Prešov", 47, 0, {{1, 2}}}},
     {true, true},
     false,
     1},
    // GEXF 1.3: y turned; undirected and mutual edges both ways (a loop once), a directed one
    // one way.
    {"gephi.gexf",
     GraphFormat::Gexf,
     {{"Banská Bystrica", -52, -31, {{2, 3}}},
      {"Zvolen", 12, 9, {{1, 3}, {3, 1}}},
      {"Detva", 0, 0, {{3, 1}}}},
     {true, true, true},
     true,
     0},
    // yEd's GML: the centre in graphics (fractions rounded), an empty label, parallel edges;
    // LabelGraphics and an edge's bends (points with x and y of their own) are skipped.
    {"yed.gml",
     GraphFormat::Gml,
     {{"Bratislava", 120, 80, {{2, 1}, {2, 1}}},
      {"Košice", 413, -36, {{3, 1}}},
      {"", 260, 300, {}}},
     {true, true, true},
     false,
     0},
    // Cytoscape's GML: negative ids, no "directed" (so each edge goes both ways), weights in
    // "value".
    {"cytoscape.gml",
     GraphFormat::Gml,
     {{"C", -45, 24, {{3, 4}}}, {"B", 110, -60, {{3, 3}}}, {"A", 12, 140, {{1, 4}, {2, 3}}}},
     {true, true, true},
     true,
     1},
};

INSTANTIATE_TEST_SUITE_P(HandWritten, Fixture, ::testing::ValuesIn(fixtures),
                         [](const auto& param) {
                             std::string name = param.param.file;
                             name[name.find('.')] = '_';
                             return name;
                         });
} // namespace
