#pragma once

// Shortest paths: Dijkstra, Bellman-Ford, Floyd-Warshall. Lengths are 64-bit: a path's weights
// (each 32-bit) never overflow them.

#include "algorithms/algorithm_graph.h"
#include "algorithms/step_observer.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

struct SingleSourcePaths
{
    std::vector<std::optional<std::int64_t>> distance; // none: unreachable
    std::vector<std::int32_t> predecessor;             // noVertex: the start, the unreachable
    std::vector<std::int32_t> settled;                 // Dijkstra: the reachable, in settling order
    // Bellman-Ford: a negative cycle reachable from the start, its vertices in the order of
    // its edges, beginning with its earliest vertex in the list; empty when there is none.
    // When there is one, distance and predecessor are empty: shortest paths do not exist.
    std::vector<std::int32_t> negativeCycle;
};

// An edge Dijkstra cannot take: its weight is negative.
struct NegativeWeightError : std::runtime_error
{
    explicit NegativeWeightError(std::int32_t edge);
    std::int32_t edge; // the first such edge in file order
};

// Raises NegativeWeightError when any edge of the graph is negative. Of two vertices at the
// same tentative distance the earlier in the list is settled first; a distance changes only
// when it gets strictly shorter, so a predecessor is the first that gave the final distance.
SingleSourcePaths dijkstra(const AlgorithmGraph& graph, std::int32_t start,
                           StepObserver* observer = nullptr);

// Passes over every edge in file order until one changes nothing (at most vertexCount() - 1
// of them); a change in one more pass shows a negative cycle reachable from the start.
SingleSourcePaths bellmanFord(const AlgorithmGraph& graph, std::int32_t start,
                              StepObserver* observer = nullptr);

// The vertices from start to the target along predecessors: [start] for the start itself,
// empty when the target is unreachable or there are no shortest paths (a negative cycle).
std::vector<std::int32_t> pathTo(const SingleSourcePaths& paths, std::int32_t start,
                                 std::int32_t target);

// The all-pairs matrix is n*n: above this count it takes too long and too much memory.
constexpr std::int32_t floydWarshallLargestGraph = 2000;

struct AllPairsPaths
{
    std::int32_t n = 0;
    // Row-major n*n: distance[i * n + j] from i to j; none when j is unreachable from i.
    std::vector<std::optional<std::int64_t>> distance;
    // successor[i * n + j]: the vertex after i on a shortest path from i to j; noVertex when
    // i == j or j is unreachable.
    std::vector<std::int32_t> successor;
    // A vertex lies on a negative cycle: the matrix is not one of shortest paths, and the
    // search stopped at the first intermediate vertex that showed it.
    bool negativeCycle = false;
};

// The textbook triple loop over intermediate vertices k in list order; a distance changes
// only when strictly shorter. The caller refuses graphs above floydWarshallLargestGraph.
AllPairsPaths floydWarshall(const AlgorithmGraph& graph, StepObserver* observer = nullptr);
