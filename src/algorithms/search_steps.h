#pragma once

// The steps of breadth- and depth-first search.

#include "algorithms/searches.h"
#include "algorithms/step_recorder.h"

// A step for each vertex leaving the queue, with the vertices its edges reach.
class BreadthFirstSteps final : public StepRecorder
{
public:
    BreadthFirstSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                      std::int32_t start, std::int64_t limit = largestStepCount);
    void visiting(std::int32_t u) override;
    void reached(std::int32_t edge, std::int32_t level) override;
    void finish(const BreadthFirstResult& result);

private:
    void endVisit();

    std::int32_t visits_ = 1;
    std::int32_t reachedNow_ = 0;
    bool visiting_ = false;
};

// A step for each root, each edge examined (a tree edge with the vertex it discovers) and each
// vertex finished.
class DepthFirstSteps final : public StepRecorder
{
public:
    DepthFirstSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                    std::int64_t limit = largestStepCount);
    void discovered(std::int32_t vertex, std::int32_t time) override;
    void examined(std::int32_t edge, EdgeKind kind) override;
    void finished(std::int32_t vertex, std::int32_t time) override;
    void finish(const DepthFirstResult& result);

private:
    std::int32_t treeEdge_ = -1; // the tree edge examined last, until its target is discovered
};

// "stromová", "spätná", …
const char* edgeKindName(EdgeKind kind);
