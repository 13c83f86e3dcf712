// Strong and weak components and the topological order against networkx; the tie rule of
// Kahn's algorithm and the cycle it reports on small graphs.

#include "algorithms/components.h"
#include "algorithms/graph_cases.h"
#include "algorithms/graph_checks.h"
#include "algorithms/networkx_answers.h"

#include <gtest/gtest.h>

namespace {
class ComponentsVsNetworkx : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(ComponentsVsNetworkx, sameStrongComponentsAndWeakCount)
{
    const GraphCase& c = GetParam();
    const Components found = components(algorithmGraph(c));
    // networkx's components sorted the same way: each in list order, by first vertex.
    EXPECT_EQ(found.strong, networkxAnswers(c).groups("strong"));
    EXPECT_EQ(found.weakCount, networkxAnswers(c).number("weak"));
}

TEST_P(ComponentsVsNetworkx, topologicalOrder_networkxsLexicographicOrderOrACycle)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const TopologicalResult result = topologicalOrder(graph);
    if (!networkxAnswers(c).none("topological")) {
        EXPECT_EQ(std::vector<std::int64_t>(result.order.begin(), result.order.end()),
                  networkxAnswers(c).numbers("topological"));
        EXPECT_TRUE(result.cycle.empty());
        return;
    }
    EXPECT_TRUE(result.order.empty());
    EXPECT_TRUE(checkedCycleWeight(graph, result.cycle));
}

INSTANTIATE_TEST_SUITE_P(Graphs, ComponentsVsNetworkx, ::testing::ValuesIn(graphCases()),
                         CaseName());

TEST(TopologicalOrder, earliestReadyVertexPlacedNext)
{
    // 2 and 3 are ready at first; placing 2 readies 0, which then precedes 3.
    const AlgorithmGraph graph = algorithmGraph(4, {{2, 0, 1}, {3, 1, 1}});
    EXPECT_EQ(topologicalOrder(graph).order, (std::vector<std::int32_t>{2, 0, 3, 1}));
}

TEST(TopologicalOrder, cycle_inEdgeOrderFromItsEarliestVertex)
{
    // 0 and 4 hang off the cycle 1->3->2->1 (before it and after it).
    const AlgorithmGraph graph =
        algorithmGraph(5, {{0, 2, 1}, {1, 3, 1}, {2, 1, 1}, {3, 2, 1}, {3, 4, 1}});
    const TopologicalResult result = topologicalOrder(graph);
    EXPECT_TRUE(result.order.empty());
    EXPECT_EQ(result.cycle, (std::vector<std::int32_t>{1, 3, 2}));
}

TEST(TopologicalOrder, loopOnly_isACycleOfOneVertex)
{
    const AlgorithmGraph graph = algorithmGraph(3, {{0, 1, 1}, {1, 2, 1}, {2, 2, 1}});
    EXPECT_EQ(topologicalOrder(graph).cycle, std::vector<std::int32_t>{2});
}
} // namespace
