#pragma once

// The steps of a maximum flow: a step for each augmenting path, its edges' flow in the table.

#include "algorithms/max_flow.h"
#include "algorithms/step_recorder.h"

class FlowSteps final : public StepRecorder
{
public:
    FlowSteps(const AlgorithmGraph& graph, std::vector<std::string> names, std::int32_t source,
              std::int32_t sink, std::int64_t limit = largestStepCount);
    void augmented(std::span<const FlowArc> path, std::int64_t amount) override;
    void finish(const MaximumFlow& result);

private:
    std::vector<std::int64_t> flow_;
    std::int64_t value_ = 0;
};
