// Node-link JSON as networkx and people write it: ids of any kind, names from "label", "name"
// or the id, rounded numbers, undirected graphs, and the lists in any order. (Refusals are in
// refusal_test.cpp, our own files in round_trip_test.cpp.)

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Each row of the table pairs a JSON text with the graph and the report that reading it must give.
// The parameterized test writes the text to a temporary file, reads it back through readGraph and
// compares what describe returns with the row. Expected edges name their target by its place in
// the "nodes" list, counted from 1, not by its id, so a row also pins how ids are resolved. Rows
// give every vertex a position; the last test covers vertices without one, whose places can only
// be checked loosely.
struct JsonCase
{
    const char* label;
    std::string content;
    SampleGraph graph;
    // The defaults let a row end in {} when its graph is directed and no weight is rounded.
    struct
    {
        bool undirected = false;
        std::int64_t roundedWeights = 0;
    } report;
};

// googletest finds this overload by the argument's type and prints the label in place of a dump of
// the struct.
void PrintTo(const JsonCase& c, std::ostream* out)
{
    *out << c.label;
}

// TempFolderTest already brings ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class JsonRead : public TempFolderTest, public ::testing::WithParamInterface<JsonCase>
{
};

TEST_P(JsonRead, readsTheGraph)
{
    const JsonCase& c = GetParam();
    const std::string path = zapis("graph.json", Bytes(c.content.begin(), c.content.end()));
    ReadReport report;
    EXPECT_EQ(describe(*readGraph(path, GraphFormat::Json, &report)), c.graph);
    EXPECT_EQ(report.undirected, c.report.undirected);
    EXPECT_EQ(report.roundedWeights, c.report.roundedWeights);
    // A count above 0 would mean that a coordinate present in the text was not taken up.
    EXPECT_EQ(report.computedPositions, 0);
}

// The rest is pasted straight after the closing bracket of the list, so it must open with its own
// comma.
std::string nodes(const std::string& list, const std::string& rest = R"(, "links": [])")
{
    return R"({"directed": true, "nodes": [)" + list + "]" + rest + "}";
}

// Ids 0 and 1 are vertices 1 and 2 in the expected graphs. This string and feff must stay above
// the table, whose initializer reads them: globals of one file are built in order of definition.
const std::string ab = R"({"id": 0, "x": 1, "y": 2}, {"id": 1, "x": 3, "y": 4})";

// U+FEFF opening a name, which a reader may take for a byte order mark and drop.
const std::string feff = "\xEF\xBB\xBF";

const JsonCase cases[] = {
    {"NetworkxMultigraph",
     R"({"directed": true, "multigraph": true, "graph": {}, "nodes": [{"name": "a&b <c>", "x": 1,)"
     R"( "y": 2, "id": 0}, {"name": "\u00e9\ud83d\ude00", "x": -3, "y": 4, "id": 1}], "links":)"
     R"( [{"weight": 7, "source": 0, "target": 1, "key": 0}, {"weight": 2, "source": 0, "target":)"
     R"( 1, "key": 1}, {"weight": 1, "source": 1, "target": 1, "key": 0}]})",
     {{"a&b <c>", 1, 2, {{2, 7}, {2, 2}}}, {"é😀", -3, 4, {{2, 1}}}},
     {}},
    {"StringIdsOutOfOrder",
     nodes(
         R"({"id": "b", "x": 0, "y": 0}, {"id": "a", "x": 1, "y": 1}, {"id": 7, "x": 2, "y": 2})",
         R"(, "links": [{"source": "a", "target": 7}, {"source": 7, "target": "b", "weight": -2}])"),
     {{"b", 0, 0, {}}, {"a", 1, 1, {{3, 1}}}, {"7", 2, 2, {{1, -2}}}},
     {}},
    {"NumberAndStringIdDiffer",
     nodes(R"({"id": 1, "x": 0, "y": 0}, {"id": "1", "x": 1, "y": 1})",
           R"(, "links": [{"source": "1", "target": 1}, {"source": 1.0, "target": 1e0}])"),
     {{"1", 0, 0, {{1, 1}}}, {"1", 1, 1, {{1, 1}}}},
     {}},
    {"IdsLeaveTheCount",
     nodes(R"({"id": 3, "x": 0, "y": 0}, {"id": 4, "x": 1, "y": 1}, {"id": 2, "x": 2, "y": 2})",
           R"(, "links": [{"source": 2, "target": 4}, {"source": 4, "target": 3}])"),
     {{"3", 0, 0, {}}, {"4", 1, 1, {{1, 1}}}, {"2", 2, 2, {{2, 1}}}},
     {}},
    {"ArrayAndObjectIds",
     nodes(R"({"id": [0, 1], "x": 0, "y": 0}, {"id": {"a": [true, null]}, "x": 1, "y": 1})",
           R"(, "links": [{"source": [0,1], "target": {"a" : [true,null]}}])"),
     {{"[0,1]", 0, 0, {{2, 1}}}, {R"({"a":[true,null]})", 1, 1, {}}},
     {}},
    {"EdgesName",
     nodes(ab, R"(, "edges": [{"source": 1, "target": 0, "weight": 5}])"),
     {{"0", 1, 2, {}}, {"1", 3, 4, {{1, 5}}}},
     {}},
    {"LinksBeforeEdges",
     nodes(ab, R"(, "edges": [{"source": 1, "target": 0}], "links": [{"source": 0, "target": 1}])"),
     {{"0", 1, 2, {{2, 1}}}, {"1", 3, 4, {}}},
     {}},
    {"LinksBeforeNodes",
     R"({"links": [{"source": 1, "target": 0, "weight": 3}, {"target": 1, "source": 1}],)"
     R"( "nodes": [)" +
         ab + "]}",
     {{"0", 1, 2, {}}, {"1", 3, 4, {{1, 3}, {2, 1}}}},
     {}},
    {"LabelBeforeNameBeforeId",
     nodes(R"({"id": 0, "name": "n", "label": "l", "x": 0, "y": 0}, {"name": 15, "id": 1, "x": 0,)"
           R"( "y": 0}, {"id": "i", "x": 0, "y": 0, "label": [1, "a\"b"]})"),
     {{"l", 0, 0, {}}, {"15", 0, 0, {}}, {R"([1,"a\"b"])", 0, 0, {}}},
     {}},
    {"LastOfTwoValuesCounts",
     nodes(R"({"id": 0, "x": 1, "x": 9, "y": 2, "name": "a", "name": 1.50})"),
     {{"1.50", 9, 2, {}}},
     {}},
    {"OtherValuesSkipped",
     R"({"graph": {"a": [1.5e3, -0.25, true, false, null, {"b": "\"\\\/\b\f\n\r\t"}]}, "nodes": [)"
     R"({"id": 0, "x": 1, "y": 2, "color": [[]]}], "links": [{"source": 0, "target": 0, "w": {}}]})",
     {{"0", 1, 2, {{1, 1}}}},
     {}},
    {"NameEscapes",
     nodes(R"({"id": 0, "x": 1, "y": 2, "name": "a\u0000b\nc\"\u010d"})"),
     {{std::string("a\0b\nc\"č", 8), 1, 2, {}}},
     {}},
    {"NamesOpeningWithFeff",
     feff + nodes(R"({"id": 0, "name": ")" + feff + R"(", "x": 1, "y": 2}, {"id": 1, "name": ")" +
                  feff + "a" + feff + R"(", "x": 3, "y": 4})"),
     {{feff, 1, 2, {}}, {feff + "a" + feff, 3, 4, {}}},
     {}},
    {"NumbersRounded",
     nodes(R"({"id": 0, "x": 1.5, "y": -2.5}, {"id": 1, "x": 1e2, "y": 0.49})",
           R"(, "links": [{"source": 0, "target": 1, "weight": 2.5}, {"source": 1, "target": 0,)"
           R"( "weight": -0.7}, {"source": 1, "target": 1, "weight": 4.0}])"),
     {{"0", 2, -3, {{2, 3}}}, {"1", 100, 0, {{1, -1}, {2, 4}}}},
     {false, 2}},
    {"Undirected",
     R"({"directed": false, "nodes": [)" + ab +
         R"(], "links": [{"source": 0, "target": 1, "weight": 4}, {"source": 1, "target": 1}]})",
     {{"0", 1, 2, {{2, 4}}}, {"1", 3, 4, {{1, 4}, {2, 1}}}},
     {true, 0}},
    {"NoEdges", R"({"nodes": [], "links": []})", {}, {}},
};

// The label becomes the end of the test's name, so labels must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, JsonRead, ::testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.label); });

// Vertices without a position are laid out around those with one, which keep theirs.
TEST_F(TempFolderTest, jsonVerticesWithoutPositionAreLaidOut)
{
    const std::string content = R"({"nodes": [{"id": 0, "x": 100, "y": 200}, {"id": 1},)"
                                R"( {"id": 2}], "links": [{"source": 0, "target": 1},)"
                                R"( {"source": 1, "target": 2}]})";
    const std::string path = zapis("graph.json", Bytes(content.begin(), content.end()));
    ReadReport report;
    const SampleGraph graph = describe(*readGraph(path, GraphFormat::Json, &report));
    ASSERT_EQ(graph.size(), 3u);
    EXPECT_EQ(graph[0].x, 100);
    // Unlike in DOT, y is taken with its sign as written.
    EXPECT_EQ(graph[0].y, 200);
    // Exact places depend on the layout, so the test asks only that the two differ.
    EXPECT_NE(std::pair(graph[1].x, graph[1].y), std::pair(graph[2].x, graph[2].y));
    EXPECT_EQ(report.computedPositions, 2);
    // Which engine ran is left open; a name at all shows that a layout took place.
    EXPECT_FALSE(report.layoutEngine.empty());
}
} // namespace
