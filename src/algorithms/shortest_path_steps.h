#pragma once

// The steps of Dijkstra's and Bellman-Ford's algorithms.

#include "algorithms/shortest_paths.h"
#include "algorithms/step_recorder.h"

// The single-source table and tree both algorithms share.
class SingleSourceSteps : public StepRecorder
{
public:
    void relaxed(std::int32_t edge, std::int64_t distance) override;

protected:
    SingleSourceSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                      std::int32_t start, bool withSettled, std::int64_t limit);
    // The distances as they stand become the result; `path` to --do when asked for.
    void finishPaths(const SingleSourcePaths& result, const std::vector<std::int32_t>& path);
    void negativeCycle(const std::vector<std::int32_t>& cycle);

    static constexpr std::int32_t distanceColumn = 2;
    static constexpr std::int32_t predecessorColumn = 3;
    static constexpr std::int32_t settledColumn = 4;
    std::int32_t relaxedNow_ = 0; // in the current step

private:
    std::vector<std::int32_t> treeEdge_; // the edge that gave each vertex its distance
};

// A step for each vertex settled, with the distances its edges shorten.
class DijkstraSteps final : public SingleSourceSteps
{
public:
    DijkstraSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                  std::int32_t start, std::int64_t limit = largestStepCount);
    void settling(std::int32_t vertex, std::int64_t distance) override;
    void relaxed(std::int32_t edge, std::int64_t distance) override;
    void finish(const SingleSourcePaths& result, const std::vector<std::int32_t>& path);

private:
    void endSettling();

    std::int32_t settled_ = 0;
    std::int32_t settling_ = -1;
};

// A step for each distance a pass shortens and for the end of each pass.
class BellmanFordSteps final : public SingleSourceSteps
{
public:
    BellmanFordSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                     std::int32_t start, std::int64_t limit = largestStepCount);
    void relaxed(std::int32_t edge, std::int64_t distance) override;
    void passEnded(std::int32_t pass, bool changed) override;
    void finish(const SingleSourcePaths& result, const std::vector<std::int32_t>& path);

private:
    std::int32_t pass_ = 1;
    std::int32_t changesInPass_ = 0;
};
