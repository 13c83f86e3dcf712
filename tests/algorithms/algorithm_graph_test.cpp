// The arrays made from a TGraf: vertices without edges first, between and last must not shift
// another vertex's run of edges.

#include "algorithms/graph_cases.h"

#include <gtest/gtest.h>

namespace {
TEST(AlgorithmGraph, edgelessVerticesAnywhere_eachVertexKeepsItsOwnEdgesInOrder)
{
    const std::vector<ListedEdge> added = {{3, 1, 7}, {1, 3, 4}, {3, 3, -2}, {1, 1, 0}, {3, 1, 5}};
    const AlgorithmGraph graph = algorithmGraph(5, added);
    ASSERT_EQ(graph.vertexCount(), 5);
    ASSERT_EQ(graph.edgeCount(), 5);
    // File order: vertex 1's edges as added, then vertex 3's.
    const std::vector<ListedEdge> fileOrder = {
        {1, 3, 4}, {1, 1, 0}, {3, 1, 7}, {3, 3, -2}, {3, 1, 5}};
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        const AlgorithmEdge& edge = graph.edge(e);
        const ListedEdge& expected = fileOrder[slot(e)];
        EXPECT_EQ(edge.source, expected.source) << e;
        EXPECT_EQ(edge.target, expected.target) << e;
        EXPECT_EQ(edge.weight, expected.weight) << e;
    }
    const std::vector<std::int32_t> runs = {0, 0, 2, 2, 5, 5};
    for (std::int32_t v = 0; v <= graph.vertexCount(); ++v)
        EXPECT_EQ(graph.firstEdge(v), runs[slot(v)]) << v;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        const auto out = graph.outEdges(v);
        ASSERT_EQ(out.size(), slot(runs[slot(v) + 1] - runs[slot(v)])) << v;
        for (const AlgorithmEdge& e : out)
            EXPECT_EQ(e.source, v);
    }
}
} // namespace
