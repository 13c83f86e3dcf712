#pragma once

// Facts about a graph that the tests check results against, found by plain loops over its
// edges.

#include "algorithms/algorithm_graph.h"

#include <cstdint>
#include <optional>
#include <vector>

// The smallest weight of the edges from u to v, none when there is no such edge.
std::optional<std::int64_t> lightestEdge(const AlgorithmGraph& graph, std::int32_t u,
                                         std::int32_t v);

// The first edge in file order that is negative, or -1.
std::int32_t firstNegativeEdge(const AlgorithmGraph& graph);

// A cycle as the algorithms give it: distinct vertices, an edge from each to the next and from
// the last to the first, beginning with its earliest vertex. Its weight (by the lightest edges)
// when it is one, otherwise none (and a gtest failure saying why).
std::optional<std::int64_t> checkedCycleWeight(const AlgorithmGraph& graph,
                                               const std::vector<std::int32_t>& cycle);

// The number of each vertex's component when the given edges are taken both ways; the
// components numbered from 0 in the order of their first vertex.
std::vector<std::int32_t> undirectedComponents(const AlgorithmGraph& graph,
                                               const std::vector<std::int32_t>& edges);
