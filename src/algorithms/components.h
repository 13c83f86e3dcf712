#pragma once

// Strongly and weakly connected components, and a topological order.

#include "algorithms/algorithm_graph.h"
#include "algorithms/step_observer.h"

#include <cstdint>
#include <vector>

struct Components
{
    // Each strong component its vertices in list order; the components in the order of their
    // first vertex.
    std::vector<std::vector<std::int32_t>> strong;
    std::int32_t weakCount = 0; // components when every edge is taken both ways
};

Components components(const AlgorithmGraph& graph, StepObserver* observer = nullptr);

struct TopologicalResult
{
    // Every vertex, each before the targets of its edges; empty when there is a cycle.
    std::vector<std::int32_t> order;
    // When there is none: a cycle (a loop is a cycle of one vertex), its vertices in the order
    // of its edges, beginning with its earliest vertex in the list.
    std::vector<std::int32_t> cycle;
};

// Kahn's algorithm: of the vertices with no edge left coming in, the earliest in the list is
// placed next, so one graph has one order.
TopologicalResult topologicalOrder(const AlgorithmGraph& graph, StepObserver* observer = nullptr);
