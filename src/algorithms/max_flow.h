#pragma once

// A maximum flow and a minimum cut, the weights being the capacities.

#include "algorithms/algorithm_graph.h"
#include "algorithms/step_observer.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

struct MaximumFlow
{
    std::int64_t value = 0;
    std::vector<std::int64_t> flow; // on each edge, by its number; 0 on loops
    // The source's side of a minimum cut: the vertices the residual graph reaches from the
    // source, in list order.
    std::vector<std::int32_t> sourceSide;
    std::vector<std::int32_t> cutEdges; // edges from that side to the other, in file order
};

// A capacity that is negative.
struct NegativeCapacityError : std::runtime_error
{
    explicit NegativeCapacityError(std::int32_t edge);
    std::int32_t edge; // the first such edge in file order
};

// Dinic's algorithm: shortest augmenting paths, each vertex's edges (and then the reverse
// edges of those coming in) tried in list order. Every parallel edge carries its own flow.
// Raises NegativeCapacityError; source and sink differ (the caller checks).
MaximumFlow maximumFlow(const AlgorithmGraph& graph, std::int32_t source, std::int32_t sink,
                        StepObserver* observer = nullptr);
