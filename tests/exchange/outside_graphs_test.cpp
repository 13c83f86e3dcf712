// GraphML, GEXF, GML, Pajek, graph6, sparse6 and edge lists as networkx and igraph write them
// (outside_graphs.py makes the file and says what is in it): the names, the positions (rounded;
// laid out where the file gives none), the edges with their weights (rounded), each undirected
// edge as two.

#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {
// What outside_graphs.py says its file holds, in the form the test compares with the graph read.
struct Expected
{
    // Stands in the file as 0 or 1, since the stream reads it without boolalpha.
    bool undirected = false;
    // How many weights the reader must report as rounded.
    std::int64_t rounded = 0;
    std::vector<std::string> names;
    std::vector<std::optional<std::pair<std::int32_t, std::int32_t>>> positions;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> edges; // sorted
};

std::string fromHex(const std::string& hex)
{
    std::string out;
    // Takes two digits at a time, so "4a6f" gives "Jo"; an empty string gives an empty name.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

Expected readExpected(const std::string& path)
{
    std::ifstream in(path);
    Expected e;
    std::size_t count = 0;
    in >> e.undirected >> e.rounded >> count;
    std::string line;
    // Takes the rest of the first line. Without it the loop's first getline would get that empty
    // remainder, and each vertex would be read one line late.
    std::getline(in, line);
    for (std::size_t i = 0; i < count && std::getline(in, line); ++i) {
        // Each vertex is parsed from its own line because its name may be empty. Then hex stays
        // empty, where reading straight from the file would take the next line's x for the name.
        std::istringstream fields(line);
        std::string x, y, hex;
        fields >> x >> y >> hex;
        e.names.push_back(fromHex(hex));
        if (x == "-")
            e.positions.emplace_back();
        else
            e.positions.emplace_back(std::pair{std::stoi(x), std::stoi(y)});
    }
    std::int32_t s, t, w;
    // The edges have no count before them; triples are read until the file ends.
    while (in >> s >> t >> w)
        e.edges.emplace_back(s, t, w);
    std::sort(e.edges.begin(), e.edges.end());
    return e;
}

class OutsideGraph : public TempFolderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(OutsideGraph, readsNamesPositionsAndEdges)
{
    const std::string name = GetParam();
    // The script gets the graph's name and the test's temporary folder, and prints the path of the
    // file it made. What the file should hold is read from "<name>.expected" in that folder.
    const ToolRun run =
        runTool({debianPython, testSourceFolder() + "/outside_graphs.py", name, folder.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The file as the tool named it, read in the format its extension names.
    const std::string file(trimmed(run.output));
    const std::optional<GraphFormat> format = formatFromFileName(file);
    // Checked before *format is used below, since an empty optional must not be dereferenced.
    ASSERT_TRUE(format.has_value()) << file;
    const Expected expected = readExpected(cesta(name + ".expected"));

    ReadReport report;
    const auto graph = readGraph(file, *format, &report);
    const SampleGraph found = describe(*graph);

    // Stops on a difference in size, because the loop indexes the expected names and positions by
    // the vertices found.
    ASSERT_EQ(found.size(), expected.names.size());
    std::int64_t unplaced = 0;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> edges;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, expected.names[i]) << "vertex " << i + 1;
        // The optional is tested as a condition: with a position given it must match exactly,
        // without one the vertex is only counted.
        if (const auto& at = expected.positions[i])
            EXPECT_EQ(std::pair(found[i].x, found[i].y), *at) << "vertex " << i + 1;
        else
            ++unplaced;
        for (const SampleEdge& e : found[i].edges)
            edges.emplace_back(static_cast<std::int32_t>(i + 1), e.target, e.weight);
    }
    // Sorted like the expected edges, so their order in the file is free while parallel edges
    // still count one by one.
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(edges, expected.edges);
    EXPECT_EQ(report.undirected, expected.undirected);
    EXPECT_EQ(report.roundedWeights, expected.rounded);
    // Every vertex without a position in the file must have been given one by the reader, and no
    // other.
    EXPECT_EQ(report.computedPositions, unplaced);
    if (unplaced > 0) {
        // Laid out: not all on one spot.
        const auto differs = std::any_of(found.begin(), found.end(), [&](const SampleVertex& v) {
            // Comparing with the first vertex is enough: if none differs from it, all share one
            // spot. The check needs a graph of at least two vertices.
            return v.x != found[0].x || v.y != found[0].y;
        });
        EXPECT_TRUE(differs);
    }
}

// Each string is the name handed to the script. No name generator is given, so GoogleTest numbers
// the tests by place in this list, and a name added in the middle shifts the later ones.
INSTANTIATE_TEST_SUITE_P(
    Written, OutsideGraph,
    ::testing::Values("graphml_karate", "graphml_les_miserables", "graphml_florentine",
                      "graphml_gnp", "graphml_gnp_directed", "graphml_florentine_spring",
                      "graphml_labelled_digraph", "gexf_karate", "gexf_les_miserables",
                      "gexf_florentine", "gexf_gnp", "gexf_florentine_spring",
                      "gexf_labelled_digraph", "igraph_zachary", "edgelist_karate",
                      "edgelist_gnp_directed", "weighted_les_miserables", "weighted_fractional",
                      "nodata_florentine", "ncol_zachary", "igraphedgelist_zachary", "gml_karate",
                      "gml_les_miserables", "gml_gnp", "gml_gnp_directed", "gml_florentine_spring",
                      "gml_labelled_digraph", "igraph_gml", "g6_karate", "g6_gnp70",
                      "g6_florentine", "s6_karate", "s6_gnp70", "s6_multigraph8", "pajek_karate",
                      "pajek_les_miserables", "pajek_gnp_directed", "pajek_labelled_digraph",
                      "pajek_fractional", "pajek_florentine_spring", "igraph_pajek",
                      "igraph_pajek_plain"));
} // namespace
