#pragma once

// A minimum spanning forest of the underlying undirected graph.

#include "algorithms/algorithm_graph.h"
#include "algorithms/step_observer.h"

#include <cstdint>
#include <vector>

struct SpanningForest
{
    std::vector<std::int32_t> edges; // numbers of the directed edges taken, in the order taken
    std::int64_t weight = 0;
};

// Kruskal's algorithm: u->v and v->u (and parallel edges) are one undirected edge of the
// smallest weight among them; loops are left out; edges are taken by weight, a tie by file
// order.
SpanningForest minimumSpanningForest(const AlgorithmGraph& graph, StepObserver* observer = nullptr);
