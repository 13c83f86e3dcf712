// A path of 100,000 vertices: the searches that would recurse once a vertex keep their own
// stacks and finish; with one edge back it is a single cycle.

#include "algorithms/components.h"
#include "algorithms/graph_cases.h"
#include "algorithms/max_flow.h"
#include "algorithms/searches.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {
constexpr std::int32_t length = 100'000;

std::vector<ListedEdge> path()
{
    std::vector<ListedEdge> edges;
    // Weights run 1 to 7 and repeat, so edges 0, 7, 14 and so on all have the least weight, 1.
    for (std::int32_t v = 0; v + 1 < length; ++v)
        edges.push_back({v, v + 1, 1 + v % 7});
    return edges;
}

std::vector<std::int32_t> everyVertex()
{
    std::vector<std::int32_t> vertices(slot(length));
    std::iota(vertices.begin(), vertices.end(), 0);
    return vertices;
}

TEST(LongPath, depthFirst_nestsAllTheWayDown)
{
    const DepthFirstResult r = depthFirst(algorithmGraph(length, path()), 0);
    for (std::int32_t v = 0; v < length; ++v) {
        // The clock starts at 1 and ticks at each discovery and each finish: the last vertex is
        // found at 100,000 and finished at 100,001, vertex 0 last of all at 200,000. ASSERT stops
        // at the first mismatch instead of reporting thousands.
        ASSERT_EQ(r.discovered[slot(v)], v + 1);
        ASSERT_EQ(r.finished[slot(v)], 2 * length - v);
    }
}

TEST(LongPath, strongComponentsAndOrder)
{
    const AlgorithmGraph graph = algorithmGraph(length, path());
    const Components found = components(graph);
    // With no way back along the path, each vertex is a strong component of its own.
    EXPECT_EQ(found.strong.size(), slot(length));
    EXPECT_EQ(found.weakCount, 1);
    EXPECT_EQ(topologicalOrder(graph).order, everyVertex());
}

TEST(LongPath, closedIntoACycle_oneComponentAndTheWholeCycle)
{
    std::vector<ListedEdge> edges = path();
    edges.push_back({length - 1, 0, 1});
    const AlgorithmGraph graph = algorithmGraph(length, edges);
    const Components found = components(graph);
    ASSERT_EQ(found.strong.size(), 1U);
    EXPECT_EQ(found.strong.front(), everyVertex());
    const TopologicalResult result = topologicalOrder(graph);
    EXPECT_TRUE(result.order.empty());
    EXPECT_EQ(result.cycle, everyVertex());
}

TEST(LongPath, maximumFlow_theLightestEdge)
{
    const MaximumFlow result = maximumFlow(algorithmGraph(length, path()), 0, length - 1);
    EXPECT_EQ(result.value, 1);
    // One unit fills edge 0, the only edge out of the source, so the source side of this cut is
    // vertex 0 alone, though edge 7 is just as full.
    EXPECT_EQ(result.cutEdges, std::vector<std::int32_t>{0});
}
} // namespace
