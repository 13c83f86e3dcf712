// networkx, a reader we did not write, finds in our GraphML, JSON, GEXF, GML and Pajek the same
// vertices, positions, edges and weights, and in our edge list the same edges between the same
// names; and we read the node-link JSON networkx writes of its own graphs.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <tuple>

namespace {
// The expected graph for networkx_check.py: count, "x y hex-name" lines, "s t w" lines.
void writeExpected(const std::string& path, const SampleGraph& graph)
{
    // The file is plain text split by blanks, so writeExpected must keep this order: the count
    // first, then one line for each vertex, then one line for each edge up to the end.
    std::ofstream out(path);
    out << graph.size() << '\n';
    for (const SampleVertex& v : graph) {
        out << v.x << ' ' << v.y << ' ';
        // A name may hold blanks or line breaks, which would break the line apart, so its bytes go
        // out as hex digits: "é" in UTF-8 becomes "c3a9". The loop takes each byte as unsigned
        // char, because a negative char would index outside the table. An empty name leaves
        // nothing after the last blank.
        static const char hex[] = "0123456789abcdef";
        for (const unsigned char c : v.name)
            out << hex[c >> 4] << hex[c & 0xF];
        out << '\n';
    }
    // Targets in a SampleEdge count from 1, so the source is i + 1 to match. A loop of weight 3 on
    // the first vertex comes out as "1 1 3".
    for (std::size_t i = 0; i < graph.size(); ++i) {
        for (const SampleEdge& e : graph[i].edges)
            out << i + 1 << ' ' << e.target << ' ' << e.weight << '\n';
    }
}

// Pairs the format we write with the word that tells networkx_check.py how to read it.
struct Reader
{
    GraphFormat format;
    // Also used in test names, so it may hold only letters, digits and underscores.
    const char* kind;
};

// GoogleTest finds this by argument-dependent lookup and shows the kind in its messages instead of
// the struct's raw bytes.
void PrintTo(const Reader& r, std::ostream* out)
{
    *out << r.kind;
}

// TempFolderTest already brings in ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class Networkx : public TempFolderTest,
                 public ::testing::WithParamInterface<std::tuple<Reader, NamedSample>>
{
};

TEST_P(Networkx, readsTheSameGraph)
{
    const auto& [reader, sample] = GetParam();
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, sample.graph);
    const std::string file = cesta("graph" + extensionOf(reader.format));
    writeGraph(graph, file, reader.format);
    const std::string expected = cesta("expected.txt");
    writeExpected(expected, sample.graph);

    // The comparison is left to the script. The test looks at the exit code alone, and shows the
    // script's output when that is not 0.
    const ToolRun run = runTool(
        {debianPython, testSourceFolder() + "/networkx_check.py", reader.kind, file, expected});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
}

// Formats that can carry each sample as it is. The edge list and Pajek need altered samples and
// have their own instantiations below.
const Reader readers[] = {
    {GraphFormat::GraphML, "graphml"},
    {GraphFormat::Json, "json"},
    {GraphFormat::Gexf, "gexf"},
    {GraphFormat::Gml, "gml"},
};

INSTANTIATE_TEST_SUITE_P(OurFiles, Networkx,
                         ::testing::Combine(::testing::ValuesIn(readers),
                                            ::testing::ValuesIn(sampleGraphs())),
                         [](const auto& param) {
                             // Combine runs each reader on each sample, so the label alone would
                             // repeat; the kind in front keeps the names unique, as GoogleTest
                             // demands.
                             return std::string(std::get<0>(param.param).kind) + "_" +
                                    std::get<1>(param.param).label;
                         });
// The samples whose names an edge list can carry: none empty, none with a blank.
std::vector<NamedSample> samplesWithPlainNames()
{
    std::vector<NamedSample> out = sampleGraphs();
    // The sample is picked out by its label, so renaming it in sampleGraphs() would let it back in
    // here.
    std::erase_if(out, [](const NamedSample& s) { return s.label == "TrickyNames"; });
    return out;
}

// The same suite is instantiated again, which needs a prefix of its own. With a single reader the
// sample's label is enough to name the test.
INSTANTIATE_TEST_SUITE_P(OurEdgeList, Networkx,
                         ::testing::Combine(::testing::Values(Reader{GraphFormat::EdgeList,
                                                                     "edgelist"}),
                                            ::testing::ValuesIn(samplesWithPlainNames())),
                         [](const auto& param) { return std::get<1>(param.param).label; });

// Pajek has no line breaks in a label.
std::vector<NamedSample> samplesWithoutLineBreaks()
{
    std::vector<NamedSample> out = sampleGraphs();
    // The samples are altered, not dropped, so the other tricky characters in their names are
    // still tested. The expected file is written from the same altered graph.
    for (NamedSample& s : out)
        s.graph = withoutLineBreaks(std::move(s.graph));
    return out;
}

INSTANTIATE_TEST_SUITE_P(OurPajek, Networkx,
                         ::testing::Combine(::testing::Values(Reader{GraphFormat::Pajek, "pajek"}),
                                            ::testing::ValuesIn(samplesWithoutLineBreaks())),
                         [](const auto& param) { return std::get<1>(param.param).label; });

// A name holding every character JSON must escape (U+0000 to U+001F, the quote, the
// backslash) and some it need not: networkx and our reader both find it as it was written.
TEST_F(TempFolderTest, networkxReadsEveryJsonEscapeWeWrite)
{
    // The blank after \x7F ends the escape, which would otherwise take in any hex digits that
    // follow.
    std::string name = "\"\\/ \x7F \u2028 é";
    // Starts at 0, so the name also holds a NUL byte. Appending char by char keeps it, where a
    // string literal turned into a std::string would be cut there.
    for (char c = 0; c < 0x20; ++c)
        name += c;
    const SampleGraph sample = {{name, 1, 2, {{1, 3}}}};
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, sample);
    const std::string file = cesta("graph.json");
    writeGraph(graph, file, GraphFormat::Json);
    const std::string expected = cesta("expected.txt");
    writeExpected(expected, sample);

    const ToolRun run =
        runTool({debianPython, testSourceFolder() + "/networkx_check.py", "json", file, expected});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The same file also goes through our own reader, so writer and reader must agree with each
    // other as well as with networkx.
    EXPECT_EQ(describe(*readGraph(file, GraphFormat::Json)), sample);
}

// What networkx_node_link.py expects of its graph.
struct NodeLinkExpected
{
    bool undirected = false;
    std::vector<std::string> names;
    // Empty for a vertex whose position the file does not give.
    std::vector<std::optional<std::pair<std::int32_t, std::int32_t>>> places;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> edges; // from 1, sorted
};

// Reads a "kind count" line, then "x y hex-name" for each vertex, then "s t w" for each edge. The
// fields are taken with >>, which skips line ends, so each name needs at least one byte.
NodeLinkExpected readNodeLinkExpected(const std::string& path)
{
    std::ifstream in(path);
    NodeLinkExpected expected;
    std::string kind, x, y, hexName;
    std::size_t count = 0;
    in >> kind >> count;
    expected.undirected = kind == "undirected";
    for (std::size_t i = 0; i < count; ++i) {
        in >> x >> y >> hexName;
        std::string name;
        // Two digits make one byte: "c3a9" gives the two bytes of "é".
        for (std::size_t k = 0; k + 1 < hexName.size(); k += 2)
            name += static_cast<char>(std::stoi(hexName.substr(k, 2), nullptr, 16));
        expected.names.push_back(name);
        // The dash in x alone decides; y must still be there, because it was read as a field.
        if (x == "-")
            expected.places.emplace_back();
        else
            expected.places.emplace_back(std::pair{std::stoi(x), std::stoi(y)});
    }
    std::int32_t s, t, w;
    // Ends when no further full triple can be read, which is the normal end of the file.
    while (in >> s >> t >> w)
        expected.edges.emplace_back(s, t, w);
    std::sort(expected.edges.begin(), expected.edges.end());
    return expected;
}

class NetworkxNodeLink : public TempFolderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(NetworkxNodeLink, readsNamesPlacesAndEdges)
{
    const std::string file = cesta("graph.json");
    const std::string expectedFile = cesta("expected.txt");
    const ToolRun run = runTool(
        {"python3", testSourceFolder() + "/networkx_node_link.py", GetParam(), file, expectedFile});
    // Stops here on failure, since the files read below are the ones the script was asked to
    // write.
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const NodeLinkExpected expected = readNodeLinkExpected(expectedFile);

    ReadReport report;
    const auto graph = readGraph(file, GraphFormat::Json, &report);
    const SampleGraph read = describe(*graph);
    // Must stop the test when the sizes differ: the loop indexes expected.names and
    // expected.places by the read graph's vertices.
    ASSERT_EQ(read.size(), expected.names.size());
    std::int64_t unplaced = 0;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> edges;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const SampleVertex& v = read[i];
        EXPECT_EQ(v.name, expected.names[i]);
        if (expected.places[i]) {
            EXPECT_EQ(std::pair(v.x, v.y), *expected.places[i]) << v.name;
        } else {
            ++unplaced;
            // A computed position cannot be known in advance, so it is only held to the 706×493
            // surface, its borders included.
            EXPECT_TRUE(v.x >= 0 && v.x <= 706 && v.y >= 0 && v.y <= 493)
                << v.name << " laid out at " << v.x << ", " << v.y;
        }
        for (const SampleEdge& e : v.edges)
            edges.emplace_back(static_cast<std::int32_t>(i + 1), e.target, e.weight);
    }
    // Both lists are sorted, so the order of edges does not matter, but a missing or doubled
    // parallel edge still shows.
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(edges, expected.edges);
    EXPECT_EQ(report.undirected, expected.undirected);
    // The reader must report as computed just as many positions as the file left out.
    EXPECT_EQ(report.computedPositions, unplaced);
}

INSTANTIATE_TEST_SUITE_P(TheirFiles, NetworkxNodeLink,
                         ::testing::Values("karate", "les_miserables", "florentine", "gnp",
                                           "labelled"));
} // namespace
