/*
 * Recomputes simple facts about an AlgorithmGraph by scanning its edge list, so that results can
 * be checked without the algorithms that gave them. The cycle check looks up each of its steps
 * with the lightest-edge scan, which reads all edges every time, so its cost is cycle length times
 * edge count. The component numbering stands apart and walks only the edges it is handed.
 */
#include "algorithms/graph_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

std::optional<std::int64_t> lightestEdge(const AlgorithmGraph& graph, std::int32_t u,
                                         std::int32_t v)
{
    std::optional<std::int64_t> lightest;
    for (const AlgorithmEdge& e : graph.edges()) {
        // Parallel edges compete here: with weights 4 and 2 from u to v the result is 2.
        if (e.source == u && e.target == v && (!lightest || e.weight < *lightest))
            lightest = e.weight;
    }
    return lightest;
}

std::int32_t firstNegativeEdge(const AlgorithmGraph& graph)
{
    const auto& edges = graph.edges();
    const auto found = std::find_if(edges.begin(), edges.end(),
                                    [](const AlgorithmEdge& e) { return e.weight < 0; });
    return found == edges.end() ? -1 : static_cast<std::int32_t>(found - edges.begin());
}

std::optional<std::int64_t> checkedCycleWeight(const AlgorithmGraph& graph,
                                               const std::vector<std::int32_t>& cycle)
{
    if (cycle.empty()) {
        ADD_FAILURE() << "no cycle";
        return std::nullopt;
    }
    // A set drops duplicates, so a smaller size means a repeated vertex.
    if (std::set(cycle.begin(), cycle.end()).size() != cycle.size()) {
        ADD_FAILURE() << "a vertex twice in the cycle";
        return std::nullopt;
    }
    if (cycle.front() != *std::min_element(cycle.begin(), cycle.end())) {
        ADD_FAILURE() << "the cycle begins with " << cycle.front() << ", not its earliest vertex";
        return std::nullopt;
    }
    std::int64_t weight = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const std::int32_t u = cycle[i];
        // The remainder closes the cycle: {1, 3, 2} is checked as 1 to 3, 3 to 2 and 2 to 1, and a
        // single vertex {2} needs a loop on 2.
        const std::int32_t v = cycle[(i + 1) % cycle.size()];
        const auto edge = lightestEdge(graph, u, v);
        if (!edge) {
            ADD_FAILURE() << "the cycle goes from " << u << " to " << v << " without an edge";
            return std::nullopt;
        }
        weight += *edge;
    }
    return weight;
}

std::vector<std::int32_t> undirectedComponents(const AlgorithmGraph& graph,
                                               const std::vector<std::int32_t>& edges)
{
    const auto n = slot(graph.vertexCount());
    std::vector<std::vector<std::int32_t>> neighbours(n);
    for (const std::int32_t e : edges) {
        neighbours[slot(graph.edge(e).source)].push_back(graph.edge(e).target);
        neighbours[slot(graph.edge(e).target)].push_back(graph.edge(e).source);
    }
    std::vector<std::int32_t> component(n, -1);
    std::int32_t count = 0;
    for (std::size_t first = 0; first < n; ++first) {
        if (component[first] >= 0)
            continue;
        component[first] = count;
        std::vector<std::int32_t> queue{static_cast<std::int32_t>(first)};
        // The queue grows during the walk, so it is read by index: push_back may move its storage
        // and would invalidate iterators.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            for (const std::int32_t v : neighbours[slot(queue[i])]) {
                // Numbering a vertex when it is queued, not when it is read, keeps it from
                // entering twice through parallel edges or loops.
                if (component[slot(v)] < 0) {
                    component[slot(v)] = count;
                    queue.push_back(v);
                }
            }
        }
        ++count;
    }
    return component;
}
