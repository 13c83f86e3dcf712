#pragma once

// The steps of strong components, a topological order and a minimum spanning forest.

#include "algorithms/components.h"
#include "algorithms/spanning_forest.h"
#include "algorithms/step_recorder.h"

// A step for each strong component complete.
class ComponentSteps final : public StepRecorder
{
public:
    ComponentSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                   std::int64_t limit = largestStepCount);
    void componentFound(std::span<const std::int32_t> vertices) override;
    void finish(const Components& result);

private:
    std::int32_t found_ = 0;
};

// A step for each vertex placed.
class TopologicalSteps final : public StepRecorder
{
public:
    TopologicalSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                     std::int64_t limit = largestStepCount);
    void placed(std::int32_t vertex) override;
    void edgesInLeft(std::int32_t vertex, std::int32_t count) override;
    void finish(const TopologicalResult& result);

private:
    std::int32_t placed_ = 0;
    std::int32_t current_ = -1;
};

// A step for each edge taken or rejected.
class SpanningForestSteps final : public StepRecorder
{
public:
    SpanningForestSteps(const AlgorithmGraph& graph, std::vector<std::string> names,
                        std::int64_t limit = largestStepCount);
    void candidates(std::span<const std::int32_t> edges) override;
    void edgeChosen(std::int32_t edge, bool taken) override;
    void finish(const SpanningForest& result);

private:
    std::vector<std::int32_t> rowOf_; // each candidate's row, by edge number
    std::int64_t weight_ = 0;
    std::int32_t taken_ = 0;
};
