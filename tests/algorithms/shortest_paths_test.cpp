// Dijkstra, Bellman-Ford and Floyd-Warshall against networkx's distances and its verdict on
// negative cycles; predecessors, settling order and successors against their definitions; the
// tie rules on small graphs made to tie.

#include "algorithms/graph_cases.h"
#include "algorithms/graph_checks.h"
#include "algorithms/networkx_answers.h"
#include "algorithms/shortest_paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Each reachable vertex's predecessor has an edge to it that gives its distance, and the path
// to it along predecessors is that long.
void expectPathsAlongPredecessors(const AlgorithmGraph& graph, const SingleSourcePaths& paths,
                                  std::int32_t start)
{
    EXPECT_EQ(pathTo(paths, start, start), std::vector<std::int32_t>{start});
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        const std::vector<std::int32_t> path = pathTo(paths, start, v);
        if (!paths.distance[slot(v)]) {
            EXPECT_TRUE(path.empty()) << v;
            EXPECT_EQ(paths.predecessor[slot(v)], noVertex) << v;
            continue;
        }
        ASSERT_FALSE(path.empty()) << v;
        EXPECT_EQ(path.front(), start);
        EXPECT_EQ(path.back(), v);
        std::int64_t length = 0;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const auto edge = lightestEdge(graph, path[i], path[i + 1]);
            ASSERT_TRUE(edge) << "no edge " << path[i] << "->" << path[i + 1];
            length += *edge;
        }
        EXPECT_EQ(length, paths.distance[slot(v)]) << v;
    }
}

class ShortestPathsVsNetworkx : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(ShortestPathsVsNetworkx, dijkstra_sameDistancesOrRefusesNegativeEdge)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);
    if (networkx.none("dijkstra")) {
        try {
            dijkstra(graph, c.start);
            ADD_FAILURE() << "no NegativeWeightError";
        } catch (const NegativeWeightError& e) {
            EXPECT_EQ(e.edge, firstNegativeEdge(graph));
        }
        return;
    }
    const SingleSourcePaths paths = dijkstra(graph, c.start);
    EXPECT_EQ(paths.distance, networkx.values("dijkstra"));
    EXPECT_TRUE(paths.negativeCycle.empty());
    expectPathsAlongPredecessors(graph, paths, c.start);

    // Every reachable vertex settled once, by distance.
    std::vector<std::int32_t> reachable;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        if (paths.distance[slot(v)])
            reachable.push_back(v);
    }
    std::vector<std::int32_t> settled = paths.settled;
    std::sort(settled.begin(), settled.end());
    ASSERT_EQ(settled, reachable);
    std::vector<std::size_t> place(slot(graph.vertexCount()));
    for (std::size_t i = 0; i < paths.settled.size(); ++i)
        place[slot(paths.settled[i])] = i;
    for (std::size_t i = 0; i + 1 < paths.settled.size(); ++i)
        EXPECT_LE(paths.distance[slot(paths.settled[i])],
                  paths.distance[slot(paths.settled[i + 1])]);
    // Of equal distances an earlier vertex comes later only when it got that distance (from
    // its predecessor) after the other was settled: over a weight 0 edge.
    for (std::size_t i = 0; i < paths.settled.size(); ++i) {
        for (std::size_t j = i + 1; j < paths.settled.size(); ++j) {
            const std::int32_t x = paths.settled[i];
            const std::int32_t y = paths.settled[j];
            if (y < x && paths.distance[slot(y)] == paths.distance[slot(x)]) {
                EXPECT_GE(place[slot(paths.predecessor[slot(y)])], i)
                    << y << " waited at its distance while " << x << " was settled";
            }
        }
    }
    // Only a strictly shorter way changes a distance: the predecessor is the first settled
    // vertex with an edge that gives the final distance.
    for (const std::int32_t v : paths.settled) {
        if (v == c.start)
            continue;
        const auto first =
            std::find_if(paths.settled.begin(), paths.settled.end(), [&](std::int32_t u) {
                const auto edge = lightestEdge(graph, u, v);
                return edge && *paths.distance[slot(u)] + *edge == paths.distance[slot(v)];
            });
        ASSERT_NE(first, paths.settled.end());
        EXPECT_EQ(paths.predecessor[slot(v)], *first) << v;
    }
}

TEST_P(ShortestPathsVsNetworkx, bellmanFord_sameDistancesOrANegativeCycle)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);
    const SingleSourcePaths paths = bellmanFord(graph, c.start);
    if (!networkx.none("bellman_ford")) {
        EXPECT_TRUE(paths.negativeCycle.empty());
        EXPECT_EQ(paths.distance, networkx.values("bellman_ford"));
        expectPathsAlongPredecessors(graph, paths, c.start);
        return;
    }
    EXPECT_TRUE(paths.distance.empty());
    EXPECT_TRUE(paths.predecessor.empty());
    EXPECT_TRUE(pathTo(paths, c.start, c.start).empty());
    const auto weight = checkedCycleWeight(graph, paths.negativeCycle);
    ASSERT_TRUE(weight);
    EXPECT_LT(*weight, 0);
    const auto reachable = networkx.values("bfs_level");
    for (const std::int32_t v : paths.negativeCycle)
        EXPECT_TRUE(reachable[slot(v)]) << v << " is not reachable from the start";
}

TEST_P(ShortestPathsVsNetworkx, floydWarshall_sameMatrixOrANegativeCycle)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);
    const AllPairsPaths all = floydWarshall(graph);
    ASSERT_EQ(all.negativeCycle, networkx.none("floyd_warshall"));
    if (all.negativeCycle)
        return;
    ASSERT_EQ(all.n, graph.vertexCount());
    EXPECT_EQ(all.distance, networkx.values("floyd_warshall"));
    // Each successor is the first step of a shortest path, and following them arrives.
    const auto n = slot(all.n);
    for (std::int32_t i = 0; i < all.n; ++i) {
        for (std::int32_t j = 0; j < all.n; ++j) {
            const std::int32_t next = all.successor[slot(i) * n + slot(j)];
            if (i == j || !all.distance[slot(i) * n + slot(j)]) {
                EXPECT_EQ(next, noVertex) << i << "->" << j;
                continue;
            }
            ASSERT_NE(next, noVertex) << i << "->" << j;
            const auto edge = lightestEdge(graph, i, next);
            ASSERT_TRUE(edge) << i << "->" << j;
            EXPECT_EQ(*edge + all.distance[slot(next) * n + slot(j)].value_or(0),
                      all.distance[slot(i) * n + slot(j)])
                << i << "->" << j;
            std::int32_t at = i;
            for (std::int32_t steps = 0; steps < all.n && at != j; ++steps)
                at = all.successor[slot(at) * n + slot(j)];
            EXPECT_EQ(at, j) << "the successors from " << i << " never reach " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, ShortestPathsVsNetworkx, ::testing::ValuesIn(graphCases()),
                         CaseName());

TEST(Dijkstra, equalDistances_earlierVertexSettledFirstAndKeepsItsWay)
{
    // 2 is reached first, but 1 comes earlier in the list; 3 is reached through both at once.
    const AlgorithmGraph graph = algorithmGraph(4, {{0, 2, 1}, {0, 1, 1}, {1, 3, 1}, {2, 3, 1}});
    const SingleSourcePaths paths = dijkstra(graph, 0);
    EXPECT_EQ(paths.settled, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(paths.predecessor, (std::vector<std::int32_t>{noVertex, 0, 0, 1}));
}

TEST(Dijkstra, negativeEdgesTheStartNeverReaches_firstInFileOrderRefused)
{
    // Added 3->0 first, but vertex 2's edges come before vertex 3's in the file.
    const AlgorithmGraph graph = algorithmGraph(4, {{3, 0, -2}, {0, 1, 2}, {2, 0, -1}});
    try {
        dijkstra(graph, 0);
        FAIL() << "no NegativeWeightError";
    } catch (const NegativeWeightError& e) {
        EXPECT_EQ(e.edge, 1);
    }
}

TEST(BellmanFord, negativeCycle_inEdgeOrderFromItsEarliestVertex)
{
    // The cycle 3->1->2->3 (weight -1), reached from 0 through 3.
    const AlgorithmGraph graph = algorithmGraph(4, {{0, 3, 5}, {1, 2, 1}, {2, 3, 1}, {3, 1, -3}});
    EXPECT_EQ(bellmanFord(graph, 0).negativeCycle, (std::vector<std::int32_t>{1, 2, 3}));
    // The same cycle against the list's order: 1->3->2->1.
    const AlgorithmGraph reversed =
        algorithmGraph(4, {{0, 3, 5}, {1, 3, 1}, {2, 1, 1}, {3, 2, -3}});
    EXPECT_EQ(bellmanFord(reversed, 0).negativeCycle, (std::vector<std::int32_t>{1, 3, 2}));
}
} // namespace
