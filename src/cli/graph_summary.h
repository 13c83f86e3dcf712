#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TGraf;

// What "info" tells about a graph. Positions count from 1, in the order of the vertex list.
struct GraphSummary
{
    struct Range
    {
        std::int32_t low;
        std::int32_t high;
    };
    struct RepeatedName
    {
        std::string name;
        std::vector<std::int32_t> positions;
    };
    struct SelfLoop
    {
        std::int32_t position;
        std::int32_t weight;
    };
    // Edges with the same source and target, more than one of them.
    struct ParallelEdges
    {
        std::int32_t from;
        std::int32_t to;
        std::int64_t count;
    };

    std::int64_t vertices = 0;
    std::int64_t edges = 0;
    std::optional<Range> weights; // none without edges
    std::optional<Range> x;       // none without placed vertices
    std::optional<Range> y;
    std::int64_t unplaced = 0;               // vertices without a position
    std::vector<RepeatedName> repeatedNames; // by first occurrence
    std::vector<SelfLoop> selfLoops;         // in the order of the edge lists
    std::vector<ParallelEdges> parallelEdges;
};

// `placed` tells of each vertex whether it has a position; empty when all have one.
GraphSummary summarize(const TGraf& graph, const std::vector<bool>& placed = {});
