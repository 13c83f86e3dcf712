// A graph of many connected pieces is laid out piece by piece and the pieces are packed apart;
// a layout that would take too long is refused before it starts.

#include "exchange/graph_exchange.h"
#include "exchange/sample_graphs.h"
#include "platform/errors.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {
struct Box
{
    std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    void add(const SampleVertex& v)
    {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    bool meets(const Box& b) const
    {
        return left <= b.right && b.left <= right && top <= b.bottom && b.top <= bottom;
    }
};

class LayoutPieces : public TempFolderTest
{
protected:
    SampleGraph read(const std::string& dot, ReadReport* report = nullptr)
    {
        return describe(
            *readGraph(zapis("g.dot", Bytes(dot.begin(), dot.end())), GraphFormat::Dot, report));
    }
};

// Cycles, a tree, pairs and isolated vertices: each piece apart from every other, no two
// vertices on one another, all inside the surface.
TEST_F(LayoutPieces, piecesStandApart)
{
    std::string dot = "digraph {\n";
    for (int c = 0; c < 3; ++c)
        for (int i = 0, n = 5 + 3 * c; i < n; ++i)
            dot += "c" + std::to_string(c) + "_" + std::to_string(i) + " -> c" + std::to_string(c) +
                   "_" + std::to_string((i + 1) % n) + "\n";
    for (int i = 0; i < 7; ++i)
        dot += "t" + std::to_string(i) + " -> t" + std::to_string(2 * i + 1) + "; t" +
               std::to_string(i) + " -> t" + std::to_string(2 * i + 2) + "\n";
    for (int i = 0; i < 6; ++i)
        dot += "p" + std::to_string(i) + " -> q" + std::to_string(i) + "\n";
    for (int i = 0; i < 10; ++i)
        dot += "i" + std::to_string(i) + "\n";
    dot += "}\n";
    const SampleGraph graph = read(dot);
    ASSERT_EQ(graph.size(), 5u + 8 + 11 + 15 + 12 + 10);

    // The piece of a vertex: the prefix of its name, with the pair's number.
    std::map<std::string, Box> pieces;
    for (const SampleVertex& v : graph) {
        std::string piece = v.name.substr(0, v.name.find('_'));
        if (piece[0] == 't')
            piece = "t";
        else if (piece[0] == 'q')
            piece[0] = 'p';
        pieces[piece].add(v);
        EXPECT_TRUE(v.x >= 10 && v.x <= 696 && v.y >= 10 && v.y <= 483)
            << v.name << " at " << v.x << "," << v.y;
    }
    ASSERT_EQ(pieces.size(), 3u + 1 + 6 + 10);
    for (auto a = pieces.begin(); a != pieces.end(); ++a)
        for (auto b = std::next(a); b != pieces.end(); ++b)
            EXPECT_FALSE(a->second.meets(b->second)) << a->first << " and " << b->first;
    for (std::size_t i = 0; i < graph.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::hypot(graph[i].x - graph[j].x, graph[i].y - graph[j].y), 20)
                << graph[j].name << " and " << graph[i].name << " overlap";
}

// Thousands of isolated vertices (which took Graphviz minutes) each get a place of their own.
TEST_F(LayoutPieces, thousandsOfIsolatedVerticesGetPlacesOfTheirOwn)
{
    std::string dot = "graph {\n";
    for (int i = 0; i < 3000; ++i)
        dot += std::to_string(i) + "\n";
    dot += "}\n";
    const SampleGraph graph = read(dot);
    ASSERT_EQ(graph.size(), 3000u);
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> places;
    for (const SampleVertex& v : graph) {
        EXPECT_TRUE(v.x >= 10 && v.x <= 696 && v.y >= 10 && v.y <= 483)
            << v.name << " at " << v.x << "," << v.y;
        const auto [other, fresh] = places.emplace(std::pair(v.x, v.y), v.name);
        EXPECT_TRUE(fresh) << v.name << " on " << other->second;
    }
}

// Pieces with a placed vertex are laid out around it; the pieces without one come below
// them, off the placed vertices.
TEST_F(LayoutPieces, piecesWithoutAPlacedVertexComeBelow)
{
    const std::string dot = R"(digraph { a [pos="100,-100"]; b [pos="400,-300"]; a -> c -> b;
                                         x -> y -> z -> x; lone })";
    ReadReport report;
    const SampleGraph graph = read(dot, &report);
    ASSERT_EQ(graph.size(), 7u);
    EXPECT_EQ(report.computedPositions, 5);
    EXPECT_EQ(std::pair(graph[0].x, graph[0].y), std::pair(100, 100));
    EXPECT_EQ(std::pair(graph[1].x, graph[1].y), std::pair(400, 300));
    const std::int32_t lowestAnchored = std::max({graph[0].y, graph[1].y, graph[2].y});
    for (std::size_t i = 3; i < graph.size(); ++i)
        EXPECT_GE(graph[i].y, lowestAnchored + 20) << graph[i].name;
}

// One piece sfdp would lay out for minutes is refused at once, naming it; with positions
// the same graph reads.
TEST_F(LayoutPieces, aLayoutTooLongIsRefusedBeforeItStarts)
{
    std::string dot = "digraph {\n";
    std::string placed = "digraph {\n";
    constexpr int count = 60000;
    for (int i = 0; i + 1 < count; ++i)
        dot += std::to_string(i) + " -> " + std::to_string(i + 1) + "\n";
    for (int i = 0; i < count; ++i)
        placed += std::to_string(i) + " [pos=\"" + std::to_string(i % 700) + "," +
                  std::to_string(-(i / 700)) + "\"]\n";
    try {
        read(dot + "}\n");
        ADD_FAILURE() << "laid out";
    } catch (const FileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("je na rozmiestnenie príliš veľký"), std::string::npos) << message;
        EXPECT_NE(message.find("60000 vrcholov a 59999 hrán"), std::string::npos) << message;
        EXPECT_NE(message.find("DOT pos"), std::string::npos) << message;
    }
    placed += dot.substr(std::string("digraph {\n").size()) + "}\n";
    EXPECT_EQ(readGraph(zapis("placed.dot", Bytes(placed.begin(), placed.end())), GraphFormat::Dot)
                  ->PocetVrcholov,
              count);
}
} // namespace
