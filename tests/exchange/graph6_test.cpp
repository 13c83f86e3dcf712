// graph6, sparse6 and digraph6: what networkx reads of our files, what we read of lines
// written by hand (headers, several graphs, each format's own marker), the graphs each
// format refuses to write with the format that would carry them, and the damaged lines.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "exchange/test_source_folder.h"
#include "support/model_temp_folder.h"
#include "support/null_canvas.h"
#include "support/outside_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {
// An undirected graph of `n` vertices with each edge {u, v} (positions from 0) both ways, a
// loop once, every weight `weight`.
SampleGraph undirected(std::int32_t n,
                       const std::vector<std::pair<std::int32_t, std::int32_t>>& edges,
                       std::int32_t weight = 1)
{
    SampleGraph g;
    for (std::int32_t i = 0; i < n; ++i)
        g.push_back({std::to_string(i), 10 * i, 20, {}});
    // The pairs count from 0 but stored targets count from 1, hence the + 1: {2, 6} gives g[2] the
    // target 7 and g[6] the target 3.
    for (const auto& [u, v] : edges) {
        g[static_cast<std::size_t>(u)].edges.push_back({v + 1, weight});
        // A loop has one end only; a second push would turn it into two parallel loops.
        if (u != v)
            g[static_cast<std::size_t>(v)].edges.push_back({u + 1, weight});
    }
    return g;
}

// Each vertex's targets, sorted: the structure a format of these three keeps.
std::vector<std::vector<std::int32_t>> targets(const SampleGraph& g)
{
    // Parallel edges stay as repeated targets, so their number is compared too: {0, 1} and {1, 0}
    // together give vertex 0 the list {2, 2}.
    std::vector<std::vector<std::int32_t>> out;
    for (const SampleVertex& v : g) {
        out.emplace_back();
        for (const SampleEdge& e : v.edges)
            out.back().push_back(e.target);
        // The order of a vertex's edges is not part of what is compared, so both sides are brought
        // into one order.
        std::sort(out.back().begin(), out.back().end());
    }
    return out;
}

struct Case
{
    const char* label;
    GraphFormat format;
    const char* extension;
    SampleGraph graph;
};

// GoogleTest finds this by the parameter's type, so it has to stand in the same namespace; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.label;
}

// 70 vertices (more than one byte counts them), every third pair joined.
SampleGraph seventy()
{
    // The condition holds just when u and v leave the same remainder by 3 (0-3, 1-4, 2-5), so the
    // graph is three separate complete groups. With u < v there is no loop and no pair comes
    // twice, which graph6 needs.
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    for (std::int32_t v = 1; v < 70; ++v)
        for (std::int32_t u = 0; u < v; ++u)
            if ((u + 2 * v) % 3 == 0)
                edges.emplace_back(u, v);
    return undirected(70, edges);
}

SampleGraph directedWithLoops()
{
    // Targets count from 1: vertex 1 has a loop and an edge to 2, 2 leads back to 1 and on to 5,
    // and 5 leads to 1; 3 and 4 stay without edges. The edges 2 to 5 and 5 to 1 have no reverse,
    // and no ordered pair repeats, as digraph6 requires.
    SampleGraph g = undirected(5, {});
    g[0].edges = {{2, 1}, {1, 1}};
    g[1].edges = {{1, 1}, {5, 1}};
    g[4].edges = {{1, 1}};
    return g;
}

// Every weight here has to be 1, since the round trip expects no weight to be lost. Vertices must
// keep the names "0", "1" and so on that undirected() gives them, because the reader's names are
// checked against the same numbers.
const Case cases[] = {
    {"Graph6", GraphFormat::Graph6, "g6", seventy()},
    {"Graph6Empty", GraphFormat::Graph6, "g6", {}},
    {"Graph6OneVertex", GraphFormat::Graph6, "g6", undirected(1, {})},
    {"Sparse6", GraphFormat::Sparse6, "s6", seventy()},
    // A power of two whose last vertex has no edge: the padding's extra zero bit.
    {"Sparse6LoopsAndParallel", GraphFormat::Sparse6, "s6",
     undirected(8, {{0, 1}, {1, 0}, {3, 3}, {2, 6}, {5, 6}})},
    {"Sparse6Isolated", GraphFormat::Sparse6, "s6", undirected(60, {{7, 59}})},
    {"Digraph6", GraphFormat::Digraph6, "d6", directedWithLoops()},
};

// WithParamInterface adds only GetParam(); TestWithParam would bring in a second ::testing::Test
// base beside the one TempFolderTest has.
class Graph6RoundTrip : public TempFolderTest, public ::testing::WithParamInterface<Case>
{
};

// Read back, the graph has its edges (weight 1, names its positions from 0) and, for graph6
// and sparse6, networkx finds the same edges.
TEST_P(Graph6RoundTrip, readsBackTheSameEdges)
{
    const Case& c = GetParam();
    // Declared before the graph, so it is destroyed after the graph that was given its address.
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, c.graph);
    const std::string file = cesta(std::string("graph.") + c.extension);
    WriteReport written;
    writeGraph(graph, file, c.format, {}, &written);
    EXPECT_EQ(written.lostWeights, 0);

    ReadReport report;
    const SampleGraph back = describe(*readGraph(file, c.format, &report));
    ASSERT_EQ(back.size(), c.graph.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].name, std::to_string(i));
    EXPECT_EQ(targets(back), targets(c.graph));
    // None of the three formats holds positions, so every vertex counts as placed by the reader,
    // and the empty graph gives 0.
    EXPECT_EQ(report.computedPositions, static_cast<std::int64_t>(back.size()));
    // The digraph6 case ends here, checked by our own reader alone.
    if (c.format == GraphFormat::Digraph6)
        return;

    const ToolRun run = runTool({debianPython, testSourceFolder() + "/networkx_read6.py", file});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    std::ostringstream expected;
    // The script's output is compared as text: the vertex count on the first line, then one line
    // "u v" for each edge, from 0. For Sparse6LoopsAndParallel that is 8, then 0 1, 0 1, 2 6, 3 3
    // and 5 6.
    expected << c.graph.size() << '\n';
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    for (std::size_t i = 0; i < c.graph.size(); ++i)
        for (const SampleEdge& e : c.graph[i].edges)
            if (static_cast<std::int32_t>(i) <= e.target - 1)
                edges.emplace_back(static_cast<std::int32_t>(i), e.target - 1);
    std::sort(edges.begin(), edges.end());
    for (const auto& [u, v] : edges)
        expected << u << ' ' << v << '\n';
    EXPECT_EQ(run.output, expected.str());
}

// The label becomes part of the test's name, so within one table it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Formats, Graph6RoundTrip, ::testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(TempFolderTest, graph6CountsTheWeightsItLoses)
{
    NullCanvas canvas;
    TGraf graph(&canvas);
    // The path's two edges are stored both ways, which makes four edges of weight 5. The loop
    // added next has weight 1, which is what reading gives back, so the count stays 4. The loop is
    // also why graph6 is not tried here: it refuses loops.
    build(graph, undirected(3, {{0, 1}, {1, 2}}, 5));
    graph.PridajHranu(graph.DajVrchol(1), graph.DajVrchol(1), 1);
    for (const auto& [format, extension] :
         {std::pair(GraphFormat::Sparse6, "s6"), std::pair(GraphFormat::Digraph6, "d6")}) {
        // A new report for each format, so that one count cannot run into the next.
        WriteReport report;
        writeGraph(graph, cesta(std::string("out.") + extension), format, {}, &report);
        EXPECT_EQ(report.lostWeights, 4) << extension;
    }
}

struct WriteCase
{
    const char* label;
    GraphFormat format;
    const char* extension;
    SampleGraph graph;
    const char* fault; // after "Graf sa nedá uložiť do súboru „…“: "
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.label;
}

// TEST_P and its instantiation are tied together by the fixture class, so each kind of parameter
// has a class of its own.
class Graph6WriteRefusal : public TempFolderTest, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(Graph6WriteRefusal, namesTheFormatThatWouldCarryIt)
{
    const WriteCase& c = GetParam();
    NullCanvas canvas;
    TGraf graph(&canvas);
    build(graph, c.graph);
    const std::string path = cesta(std::string("out.") + c.extension);
    try {
        writeGraph(graph, path, c.format);
        // Reached only when the write did not throw; an exception of a type other than RangeError
        // fails the test as well.
        ADD_FAILURE() << "wrote " << c.label;
    } catch (const RangeError& e) {
        EXPECT_EQ(e.what(), "Graf sa nedá uložiť do súboru „" + path + "“: " + c.fault +
                                " Nič sa nezapísalo.");
    }
    // A refused write leaves no file behind, not even an empty or partial one.
    EXPECT_TRUE(subory().empty());
}

SampleGraph withEdges(std::int32_t n, const std::vector<std::vector<SampleEdge>>& edges)
{
    // Starts from n vertices without edges, then replaces the lists that were given. Fewer than n
    // lists leave the last vertices bare; more than n would index past the end.
    SampleGraph g = undirected(n, {});
    for (std::size_t i = 0; i < edges.size(); ++i)
        g[i].edges = edges[i];
    return g;
}

// Faults count vertices from 1 and add the name, which counts from 0, so vertex 2 is „1“. In
// ReverseOfOtherWeight the two edges of weight 4 match each other and the loop of weight 9 needs
// no reverse, which leaves the edge of weight 3 from 2 to 1. In Digraph6Parallel the two loops at
// vertex 1 are parallel although their weights differ.
const WriteCase writeCases[] = {
    {"Directed", GraphFormat::Graph6, "g6", withEdges(3, {{}, {{3, 1}}, {}}),
     "formát graph6 zapisuje len neorientované grafy a hrana z vrchola 2 („1“) do vrchola 3 "
     "(„2“) s ohodnotením 1 nemá opačnú hranu s rovnakým ohodnotením; orientovaný graf zapíšte "
     "do súboru s príponou .d6 (digraph6)."},
    {"ReverseOfOtherWeight", GraphFormat::Sparse6, "s6",
     withEdges(2, {{{2, 4}, {1, 9}}, {{1, 4}, {1, 3}}}),
     "formát sparse6 zapisuje len neorientované grafy a hrana z vrchola 2 („1“) do vrchola 1 "
     "(„0“) s ohodnotením 3 nemá opačnú hranu s rovnakým ohodnotením; orientovaný graf zapíšte "
     "do súboru s príponou .d6 (digraph6)."},
    {"Graph6Loop", GraphFormat::Graph6, "g6", withEdges(2, {{}, {{2, 1}}}),
     "formát graph6 nedokáže zapísať slučku (vrchol 2 („1“)); slučky a rovnobežné hrany "
     "zapisuje sparse6 (prípona .s6)."},
    {"Graph6Parallel", GraphFormat::Graph6, "g6",
     withEdges(2, {{{2, 1}, {2, 1}}, {{1, 1}, {1, 1}}}),
     "formát graph6 nedokáže zapísať rovnobežné hrany (medzi vrcholmi 1 („0“) a 2 („1“)); "
     "slučky a rovnobežné hrany zapisuje sparse6 (prípona .s6)."},
    {"Digraph6Parallel", GraphFormat::Digraph6, "d6", withEdges(2, {{{1, 1}, {2, 1}, {1, 5}}}),
     "formát digraph6 nedokáže zapísať rovnobežné hrany (z vrchola 1 („0“) do vrchola 1 "
     "(„0“)); zapíšte graf do formátu, ktorý ich nesie, napríklad .gml."},
};

INSTANTIATE_TEST_SUITE_P(Graphs, Graph6WriteRefusal, ::testing::ValuesIn(writeCases),
                         [](const auto& param) { return std::string(param.param.label); });

struct ReadCase
{
    const char* label;
    GraphFormat format;
    std::string content;
    // One list for each vertex, with targets from 1 in ascending order, as targets() returns them.
    std::vector<std::vector<std::int32_t>> targets;
    // How many graphs follow the first one, which is the only one read.
    std::int64_t leftGraphs = 0;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.label;
}

class Graph6Read : public TempFolderTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(Graph6Read, readsTheFirstGraph)
{
    const ReadCase& c = GetParam();
    ReadReport report;
    // The .txt name says nothing of the format; it comes from the argument and from the line
    // itself.
    const auto graph =
        readGraph(zapis("in.txt", Bytes(c.content.begin(), c.content.end())), c.format, &report);
    EXPECT_EQ(targets(describe(*graph)), c.targets);
    EXPECT_EQ(report.leftGraphs, c.leftGraphs);
}

// In HeaderAndMoreGraphs neither the blank line nor the repeated header counts as a graph, so two
// are left. Sparse6Multigraph describes the same graph as Sparse6LoopsAndParallel above, with the
// double edge 0-1 and the loop at 3.
const ReadCase readCases[] = {
    // nauty's own lines have no header; "Bg" is the path 0-1-2, "BO" the edge {0, 2}.
    {"NoHeader", GraphFormat::Graph6, "Bg\n", {{2}, {1, 3}, {2}}},
    {"HeaderAndMoreGraphs",
     GraphFormat::Graph6,
     ">>graph6<<Bg\r\n>>graph6<<BO\n\nBW\n",
     {{2}, {1, 3}, {2}},
     2},
    {"HeaderOnItsOwnLine", GraphFormat::Graph6, ">>graph6<<\nBO", {{3}, {}, {1}}},
    // The line's marker says its format: sparse6 in a .g6 file reads as sparse6.
    {"Sparse6LineInGraph6File", GraphFormat::Graph6, ":BC", {{1, 2}, {1}, {}}},
    {"Digraph6", GraphFormat::Digraph6, ">>digraph6<<&BP?", {{2}, {3}, {}}},
    {"Sparse6Multigraph",
     GraphFormat::Sparse6,
     ">>sparse6<<:G_JNaV\n",
     {{2, 2}, {1, 1}, {7}, {4}, {}, {7}, {3, 6}, {}}},
};

INSTANTIATE_TEST_SUITE_P(Lines, Graph6Read, ::testing::ValuesIn(readCases),
                         [](const auto& param) { return std::string(param.param.label); });

struct RefusalCase
{
    const char* label;
    GraphFormat format;
    std::string content;
    // Begins with the format's name, which the message gives right after "súbor".
    std::string fault; // after "Súbor „…“ nie je platný súbor "
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.label;
}

class Graph6Refusal : public TempFolderTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(Graph6Refusal, namesTheFileTheLineAndTheFault)
{
    const RefusalCase& c = GetParam();
    const std::string path = zapis("in.txt", Bytes(c.content.begin(), c.content.end()));
    try {
        readGraph(path, c.format);
        ADD_FAILURE() << "read " << c.content;
    } catch (const FileError& e) {
        // The whole message is compared, so a change to its wording, the line number or the
        // position has to be made in the table too.
        EXPECT_EQ(e.what(), "Súbor „" + path + "“ nie je platný súbor " + c.fault);
    }
}

const RefusalCase refusalCases[] = {
    {"Empty", GraphFormat::Graph6, "\n\n", "graph6: neobsahuje žiadny graf."},
    {"OnlyHeader", GraphFormat::Sparse6, ">>sparse6<<", "sparse6: neobsahuje žiadny graf."},
    {"BadCharacter", GraphFormat::Graph6, "\nB w\n",
     "graph6: na riadku 2 je na pozícii 2 znak, ktorý do formátu graph6 nepatrí (platné sú len "
     "znaky „?“ až „~“)."},
    {"TooShort", GraphFormat::Graph6, "D?\n",
     "graph6: matica susednosti na riadku 1 má mať pre 5 vrcholov dĺžku 2, má však dĺžku 1."},
    {"TooLong", GraphFormat::Graph6, "Bww",
     "graph6: matica susednosti na riadku 1 má mať pre 3 vrcholy dĺžku 1, má však dĺžku 2."},
    {"Digraph6TooShort", GraphFormat::Digraph6, "&C??",
     "digraph6: matica susednosti na riadku 1 má mať pre 4 vrcholy dĺžku 3, má však dĺžku 2."},
    {"CountCut", GraphFormat::Graph6, "~??", "graph6: riadok 1 sa končí uprostred počtu vrcholov."},
    {"CountMissing", GraphFormat::Digraph6, "&", "digraph6: riadok 1 nemá počet vrcholov."},
    {"HugeCount", GraphFormat::Sparse6, ":~~~~~~~~",
     "sparse6: riadok 1 opisuje graf s 68719476735 vrcholmi, viac ako 2147483647."},
    // 200,000 vertices (k = 18), one byte of edges: 6 bits hold no pair, so 100,000 vertices
    // may be free.
    {"TooManyFreeVertices", GraphFormat::Sparse6, ":~ot??",
     "sparse6: riadok 1 opisuje graf s 200000 vrcholmi, ale jeho hrany sa môžu dotknúť najviac 0 "
     "z nich; viac ako 100000 vrcholov bez hrán sa nenačíta (zabrali by neúmerne veľa pamäte)."},
};

// The prefix "Lines" may repeat, because the fixture's name follows it in the full test name.
INSTANTIATE_TEST_SUITE_P(Lines, Graph6Refusal, ::testing::ValuesIn(refusalCases),
                         [](const auto& param) { return std::string(param.param.label); });
} // namespace
