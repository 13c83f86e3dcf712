#pragma once

// The graph as the algorithms see it: vertices numbered from 0 in the order of the graph's
// list (the position minus 1), every edge numbered from 0 in file order (by source in list
// order, then the source's own list), each vertex's edges one run of those numbers. Made once
// from a TGraf, so that the algorithms index arrays instead of walking linked lists.
//
// Every algorithm here is deterministic in one stated way: where two choices tie, the earlier
// vertex in the list wins, then the earlier edge in its source's list.

#include "model/graph.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// No vertex: an unreachable vertex's parent, a root's predecessor.
constexpr std::int32_t noVertex = -1;

// A vertex's or an edge's number as an index of the standard containers.
constexpr std::size_t slot(std::int32_t number)
{
    return static_cast<std::size_t>(number);
}

struct AlgorithmEdge
{
    std::int32_t source;
    std::int32_t target;
    std::int32_t weight;
};

class AlgorithmGraph
{
public:
    explicit AlgorithmGraph(const TGraf& graph);

    std::int32_t vertexCount() const { return static_cast<std::int32_t>(firstEdge_.size()) - 1; }
    std::int32_t edgeCount() const { return static_cast<std::int32_t>(edges_.size()); }
    // Every edge in file order; an edge's number is its index here.
    const std::vector<AlgorithmEdge>& edges() const { return edges_; }
    const AlgorithmEdge& edge(std::int32_t e) const { return edges_[static_cast<std::size_t>(e)]; }
    // The numbers of vertex v's outgoing edges: from firstEdge(v) up to firstEdge(v + 1).
    std::int32_t firstEdge(std::int32_t v) const { return firstEdge_[static_cast<std::size_t>(v)]; }
    std::span<const AlgorithmEdge> outEdges(std::int32_t v) const;
    // The number of the lightest edge u->v (the earlier of equal ones), the one a shortest
    // path or a cycle takes; -1 when there is none.
    std::int32_t lightestEdge(std::int32_t u, std::int32_t v) const;

private:
    std::vector<AlgorithmEdge> edges_;
    std::vector<std::int32_t> firstEdge_; // vertexCount() + 1 entries
};
