#pragma once

// Breadth-first and depth-first search.

#include "algorithms/algorithm_graph.h"
#include "algorithms/step_observer.h"

#include <cstdint>
#include <optional>
#include <vector>

struct BreadthFirstResult
{
    std::vector<std::int32_t> order;  // the vertices in the order they are visited
    std::vector<std::int32_t> level;  // edges from the start; -1 when unreachable
    std::vector<std::int32_t> parent; // in the tree; noVertex: the start, the unreachable
};

// From start, each vertex's edges taken in list order: a vertex is visited once, from the
// first edge that reaches it. Loops and parallel edges change nothing.
BreadthFirstResult breadthFirst(const AlgorithmGraph& graph, std::int32_t start,
                                StepObserver* observer = nullptr);

struct ClassifiedEdge
{
    std::int32_t edge; // its number in the graph
    EdgeKind kind;
};

struct DepthFirstResult
{
    // One clock for both, from 1: a vertex's discovery and finishing each take one tick.
    // 0 for a vertex the search never reached (only with a start).
    std::vector<std::int32_t> discovered;
    std::vector<std::int32_t> finished;
    std::vector<std::int32_t> parent; // noVertex for a root and the unreached
    // Every edge the search examined, in the order it examined them: a loop is a back edge,
    // a second edge to a vertex already finished below is a forward edge.
    std::vector<ClassifiedEdge> edges;
};

// From start only, or without it from every vertex not yet discovered in list order (a
// forest). Each vertex's edges in list order; no recursion, so a path of 100,000 vertices is
// searched like any other graph.
DepthFirstResult depthFirst(const AlgorithmGraph& graph, std::optional<std::int32_t> start,
                            StepObserver* observer = nullptr);
