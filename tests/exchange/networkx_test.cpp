// networkx, a reader we did not write, finds in our GraphML and JSON the same vertices,
// positions, edges and weights.

#include "exchange/graph_exchange.h"
#include "exchange/outside_tools.h"
#include "exchange/sample_graphs.h"
#include "shared/null_canvas.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

namespace {
// The expected graph for networkx_check.py: count, "x y hex-name" lines, "s t w" lines.
void writeExpected(const std::string& path, const SampleGraph& graph)
{
    std::ofstream out(path);
    out << graph.size() << '\n';
    for (const SampleVertex& v : graph) {
        out << v.x << ' ' << v.y << ' ';
        static const char hex[] = "0123456789abcdef";
        for (const unsigned char c : v.name)
            out << hex[c >> 4] << hex[c & 0xF];
        out << '\n';
    }
    for (std::size_t i = 0; i < graph.size(); ++i) {
        for (const SampleEdge& e : graph[i].edges)
            out << i + 1 << ' ' << e.target << ' ' << e.weight << '\n';
    }
}

struct Reader
{
    GraphFormat format;
    const char* kind;
};

void PrintTo(const Reader& r, std::ostream* out)
{
    *out << r.kind;
}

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
    const std::string file = cesta(std::string("graph.") + reader.kind);
    writeGraph(graph, file, reader.format);
    const std::string expected = cesta("expected.txt");
    writeExpected(expected, sample.graph);

    const ToolRun run = runTool(
        {"python3", testSourceFolder() + "/networkx_check.py", reader.kind, file, expected});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
}

const Reader readers[] = {{GraphFormat::GraphML, "graphml"}, {GraphFormat::Json, "json"}};

INSTANTIATE_TEST_SUITE_P(OurFiles, Networkx,
                         ::testing::Combine(::testing::ValuesIn(readers),
                                            ::testing::ValuesIn(sampleGraphs())),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).kind) + "_" +
                                    std::get<1>(param.param).label;
                         });
} // namespace
