// Kruskal's forest against networkx's minimum spanning tree of the undirected graph whose
// edge between two vertices is the lightest of theirs; its ties by file order on small graphs.

#include "algorithms/graph_cases.h"
#include "algorithms/graph_checks.h"
#include "algorithms/networkx_answers.h"
#include "algorithms/spanning_forest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
class SpanningForestVsNetworkx : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(SpanningForestVsNetworkx, sameWeight_spansEveryComponentWithoutACycle)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const SpanningForest forest = minimumSpanningForest(graph);
    EXPECT_EQ(forest.weight, networkxAnswers(c).number("forest_weight"));

    std::int64_t sum = 0;
    for (const std::int32_t e : forest.edges)
        sum += graph.edge(e).weight;
    EXPECT_EQ(sum, forest.weight);
    // As many components as the whole graph with one edge fewer than vertices per component:
    // a forest spanning each.
    const std::vector<std::int32_t> component = undirectedComponents(graph, forest.edges);
    const std::int64_t count = std::set(component.begin(), component.end()).size();
    EXPECT_EQ(count, networkxAnswers(c).number("weak"));
    EXPECT_EQ(static_cast<std::int64_t>(forest.edges.size()), graph.vertexCount() - count);

    // Each edge taken stands for its pair: the lightest of them, the first of equal ones.
    for (const std::int32_t taken : forest.edges) {
        const AlgorithmEdge& t = graph.edge(taken);
        EXPECT_NE(t.source, t.target) << "loop " << taken;
        for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
            const AlgorithmEdge& other = graph.edge(e);
            const bool samePair =
                std::minmax(other.source, other.target) == std::minmax(t.source, t.target);
            EXPECT_FALSE(samePair && std::pair(other.weight, e) < std::pair(t.weight, taken))
                << "edge " << e << " stands for the pair of " << taken;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, SpanningForestVsNetworkx, ::testing::ValuesIn(graphCases()),
                         CaseName());

TEST(SpanningForest, equalWeights_takenInFileOrder)
{
    // A triangle of equal edges: the two first in the file are taken.
    const AlgorithmGraph graph = algorithmGraph(3, {{2, 0, 1}, {1, 2, 1}, {0, 1, 1}});
    EXPECT_EQ(minimumSpanningForest(graph).edges, (std::vector<std::int32_t>{0, 1}));
}

TEST(SpanningForest, pairOfVertices_firstOfItsLightestEdgesStandsForIt)
{
    // In file order 0->1 (heavier), the loop 0->0 (left out), 1->0 twice: the first 1->0.
    const AlgorithmGraph graph = algorithmGraph(2, {{0, 1, 3}, {1, 0, -2}, {1, 0, -2}, {0, 0, -9}});
    const SpanningForest forest = minimumSpanningForest(graph);
    EXPECT_EQ(forest.edges, std::vector<std::int32_t>{2});
    EXPECT_EQ(forest.weight, -2);
}
} // namespace
