#pragma once

// What an algorithm reports while it runs, for whoever shows it step by step. Every algorithm
// takes an optional observer: without one it reports nothing and runs at full speed. Each
// report is a moment a textbook shows; the ones an algorithm never makes do nothing.

#include <cstdint>
#include <span>

enum class EdgeKind { Tree, Back, Forward, Cross };

// A way an augmenting path goes: along an edge, or back against it (taking its flow away).
struct FlowArc
{
    std::int32_t edge;
    bool forward;
};

class StepObserver
{
public:
    virtual ~StepObserver() = default;

    // Breadth-first search: u leaves the queue; an edge of u reaches a new vertex.
    virtual void visiting(std::int32_t) {}
    virtual void reached(std::int32_t /*edge*/, std::int32_t /*level*/) {}

    // Depth-first search: a vertex discovered (a root, or the target of the tree edge examined
    // just before), an edge examined and classified, a vertex finished.
    virtual void discovered(std::int32_t /*vertex*/, std::int32_t /*time*/) {}
    virtual void examined(std::int32_t /*edge*/, EdgeKind) {}
    virtual void finished(std::int32_t /*vertex*/, std::int32_t /*time*/) {}

    // Dijkstra settles a vertex; Dijkstra and Bellman-Ford shorten the way to an edge's target.
    virtual void settling(std::int32_t /*vertex*/, std::int64_t /*distance*/) {}
    virtual void relaxed(std::int32_t /*edge*/, std::int64_t /*distance*/) {}
    // Bellman-Ford: a pass over every edge ended, having changed something or not.
    virtual void passEnded(std::int32_t /*pass*/, bool /*changed*/) {}

    // Floyd-Warshall: a pair's distance set (at the start from the edges) or shortened; the
    // passes through each intermediate vertex begin.
    virtual void pairImproved(std::int32_t /*from*/, std::int32_t /*to*/, std::int64_t) {}
    virtual void intermediate(std::int32_t /*vertex*/) {}

    // Strong components: one is complete, its vertices as the search found them.
    virtual void componentFound(std::span<const std::int32_t>) {}

    // Topological order: a vertex placed; a target of its edges has this many edges left in.
    virtual void placed(std::int32_t /*vertex*/) {}
    virtual void edgesInLeft(std::int32_t /*vertex*/, std::int32_t /*count*/) {}

    // Spanning forest: the edges it will consider, in order; one taken or rejected.
    virtual void candidates(std::span<const std::int32_t> /*edges*/) {}
    virtual void edgeChosen(std::int32_t /*edge*/, bool /*taken*/) {}

    // Maximum flow: `amount` sent along a path from the source to the sink.
    virtual void augmented(std::span<const FlowArc> /*path*/, std::int64_t /*amount*/) {}

protected:
    StepObserver() = default;
    StepObserver(const StepObserver&) = default;
    StepObserver& operator=(const StepObserver&) = default;
};
