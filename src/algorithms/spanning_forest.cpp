/*
 * Builds the forest by Kruskal's algorithm in two sorts. The first brings edges between the same
 * two vertices together, so that one of each group is kept; the second puts the kept ones in order
 * of weight for the union-find to take or reject.
 */
#include "algorithms/spanning_forest.h"

#include "platform/union_find.h"

#include <algorithm>
#include <tuple>

SpanningForest minimumSpanningForest(const AlgorithmGraph& graph, StepObserver* observer)
{
    // Every edge but loops, grouped by its unordered pair of ends, lightest and then first in
    // file order at the front of its group.
    std::vector<std::int32_t> candidates;
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        if (graph.edge(e).source != graph.edge(e).target)
            candidates.push_back(e);
    }
    // Edges 3->1 and 1->3 both give the pair (1, 3).
    const auto pairOf = [&](std::int32_t e) {
        const AlgorithmEdge& edge = graph.edge(e);
        return std::minmax(edge.source, edge.target);
    };
    std::sort(candidates.begin(), candidates.end(), [&](std::int32_t a, std::int32_t b) {
        // The edge number comes last, so no two edges tie and the order does not depend on the
        // sort.
        return std::tuple(pairOf(a), graph.edge(a).weight, a) <
               std::tuple(pairOf(b), graph.edge(b).weight, b);
    });
    std::vector<std::int32_t> representatives;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i == 0 || pairOf(candidates[i]) != pairOf(candidates[i - 1]))
            representatives.push_back(candidates[i]);
    }
    std::sort(representatives.begin(), representatives.end(), [&](std::int32_t a, std::int32_t b) {
        return std::pair(graph.edge(a).weight, a) < std::pair(graph.edge(b).weight, b);
    });

    if (observer != nullptr)
        observer->candidates(representatives);
    SpanningForest forest;
    UnionFind joined(graph.vertexCount());
    for (const std::int32_t e : representatives) {
        // False when both ends are already joined, where the edge would close a cycle: a triangle
        // weighing 1, 2, 3 takes the first two, for a weight of 3.
        const bool taken = joined.unite(graph.edge(e).source, graph.edge(e).target);
        if (taken) {
            forest.edges.push_back(e);
            forest.weight += graph.edge(e).weight;
        }
        if (observer != nullptr)
            observer->edgeChosen(e, taken);
    }
    return forest;
}
