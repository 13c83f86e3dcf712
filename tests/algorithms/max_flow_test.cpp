// Dinic's maximum flow against networkx's value (parallel capacities added up); the flow and
// the cut against their definitions.

#include "algorithms/graph_cases.h"
#include "algorithms/graph_checks.h"
#include "algorithms/max_flow.h"
#include "algorithms/networkx_answers.h"

#include <gtest/gtest.h>

namespace {
class MaxFlowVsNetworkx : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(MaxFlowVsNetworkx, sameValue_flowWithinCapacitiesAndConserved_cutAsLarge)
{
    const GraphCase& c = GetParam();
    // GTEST_SKIP leaves the test body, so everything below may rely on two distinct ends; with one
    // vertex as both, the two side checks on start and sink would contradict each other.
    if (c.start == c.sink)
        GTEST_SKIP() << "the source is the sink";
    const AlgorithmGraph graph = algorithmGraph(c);
    // One negative capacity anywhere makes the whole run refuse, even if no flow could use that
    // edge; the error must name the first such edge by number.
    if (firstNegativeEdge(graph) >= 0) {
        try {
            maximumFlow(graph, c.start, c.sink);
            ADD_FAILURE() << "no NegativeCapacityError";
        } catch (const NegativeCapacityError& e) {
            EXPECT_EQ(e.edge, firstNegativeEdge(graph));
        }
        return;
    }
    const MaximumFlow result = maximumFlow(graph, c.start, c.sink);
    EXPECT_EQ(result.value, networkxAnswers(c).number("max_flow"));

    ASSERT_EQ(result.flow.size(), slot(graph.edgeCount()));
    // A loop adds and subtracts its flow at the same vertex and so cancels out here, which is why
    // the loop above needs its own check for zero.
    std::vector<std::int64_t> net(slot(graph.vertexCount()), 0); // out minus in
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        const AlgorithmEdge& edge = graph.edge(e);
        const std::int64_t f = result.flow[slot(e)];
        EXPECT_GE(f, 0) << e;
        EXPECT_LE(f, edge.weight) << e;
        if (edge.source == edge.target) {
            EXPECT_EQ(f, 0) << "loop " << e;
        }
        net[slot(edge.source)] += f;
        net[slot(edge.target)] -= f;
    }
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        const std::int64_t expected = v == c.start ? result.value : v == c.sink ? -result.value : 0;
        EXPECT_EQ(net[slot(v)], expected) << v;
    }

    std::vector<bool> sourceSide(slot(graph.vertexCount()), false);
    for (std::size_t i = 0; i < result.sourceSide.size(); ++i) {
        sourceSide[slot(result.sourceSide[i])] = true;
        if (i > 0) {
            // Strictly increasing, so the list is both sorted and free of duplicates.
            EXPECT_LT(result.sourceSide[i - 1], result.sourceSide[i]);
        }
    }
    EXPECT_TRUE(sourceSide[slot(c.start)]);
    EXPECT_FALSE(sourceSide[slot(c.sink)]);
    std::vector<std::int32_t> crossing;
    std::int64_t capacity = 0;
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        const AlgorithmEdge& edge = graph.edge(e);
        // No flow can exceed the capacity of any cut. Full edges forward and empty ones backward
        // make this cut's capacity equal the flow's value, which proves the flow maximum and the
        // cut minimum without networkx.
        if (sourceSide[slot(edge.source)] && !sourceSide[slot(edge.target)]) {
            crossing.push_back(e);
            capacity += edge.weight;
            EXPECT_EQ(result.flow[slot(e)], edge.weight) << "cut edge " << e << " not full";
        }
        if (!sourceSide[slot(edge.source)] && sourceSide[slot(edge.target)]) {
            EXPECT_EQ(result.flow[slot(e)], 0) << "edge " << e << " flows back across the cut";
        }
    }
    // The crossing edges were gathered by rising edge number, so cutEdges must come in that order
    // too.
    EXPECT_EQ(result.cutEdges, crossing);
    EXPECT_EQ(capacity, result.value);
}

INSTANTIATE_TEST_SUITE_P(Graphs, MaxFlowVsNetworkx, ::testing::ValuesIn(graphCases()), CaseName());

TEST(MaximumFlow, parallelEdgesEachCarryTheirOwn_loopNothing)
{
    // Edges 0 and 1 let 2 + 3 = 5 into vertex 1, and 1->2 carries those 5 of its 10. The cut
    // therefore lies at the two full parallel edges.
    const AlgorithmGraph graph = algorithmGraph(3, {{0, 1, 2}, {0, 1, 3}, {1, 1, 8}, {1, 2, 10}});
    const MaximumFlow result = maximumFlow(graph, 0, 2);
    EXPECT_EQ(result.value, 5);
    EXPECT_EQ(result.flow, (std::vector<std::int64_t>{2, 3, 0, 5}));
    EXPECT_EQ(result.cutEdges, (std::vector<std::int32_t>{0, 1}));
}
} // namespace
