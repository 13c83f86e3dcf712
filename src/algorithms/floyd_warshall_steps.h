#pragma once

// The steps of Floyd-Warshall: the matrix of the edges, then one step for each intermediate
// vertex with the distances it shortened.

#include "algorithms/shortest_paths.h"
#include "algorithms/step_recorder.h"

class FloydWarshallSteps final : public StepRecorder
{
public:
    FloydWarshallSteps(const AlgorithmGraph& graph, std::vector<std::string> names,
                       std::int64_t limit = largestStepCount);
    void pairImproved(std::int32_t from, std::int32_t to, std::int64_t distance) override;
    void intermediate(std::int32_t vertex) override;
    void finish(const AllPairsPaths& result);

private:
    void endIntermediate();

    std::int32_t intermediate_ = -1;
    std::int64_t improved_ = 0;
};
