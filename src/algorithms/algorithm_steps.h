#pragma once

// An algorithm's run as steps a teacher shows one by one: each step one sentence, the changes
// it made to the algorithm's table and to the drawing. Steps hold only changes, so a run's
// steps grow with what happens, not with the size of the graph times their number; the state
// at a step is the start with every change up to it applied (StepState).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a vertex is at a step. The drawing gives each its own fill, lighter or darker, so that
// a greyscale print still tells them apart.
enum class VertexRole : std::uint8_t {
    Plain,     // not yet touched
    Current,   // the one this step works on
    Open,      // reached, not yet done (in the queue, on the stack, with a tentative distance)
    Done,      // settled, finished, placed, in a component found
    Unreached, // the result: the algorithm never got to it
    Cycle,     // on a cycle that spoils the result
};

// What an edge is at a step: each its own colour and width.
enum class EdgeRole : std::uint8_t {
    Plain,
    Examined, // the edge this step looks at
    Tree,     // the tree, the forest or the shortest paths so far; an edge carrying flow
    Path,     // the path this step augments along; the final path to --do
    Rejected, // a spanning forest's edge that would close a cycle
    Cycle,    // on a negative cycle or a cycle that forbids an order
};

struct StepColumn
{
    std::string heading;
    bool number; // right-aligned
};

using StepRow = std::vector<std::string>;

struct CellChange
{
    std::int32_t row;
    std::int32_t column;
    std::string text;
};

struct VertexChange
{
    std::int32_t vertex;
    VertexRole role;
    std::string label; // written beside the vertex; empty: nothing
};

struct EdgeChange
{
    std::int32_t edge;
    EdgeRole role;
    std::string text; // written in place of the weight; empty: the weight
};

struct AlgorithmStep
{
    std::string sentence;
    // The table's rows from this step on, when the step replaces them (the flow shows the
    // edges of each path); the cell changes then apply to the new rows.
    std::optional<std::vector<StepRow>> rows;
    std::vector<CellChange> cells; // each cell at most once
    std::vector<VertexChange> vertices;
    std::vector<EdgeChange> edges;
};

struct AlgorithmSteps
{
    std::vector<StepColumn> columns;
    std::vector<StepRow> rows; // before the first step
    std::vector<AlgorithmStep> steps;
    // Every step the run made; more than steps.size() when recording stopped at its limit.
    std::int64_t count = 0;
};

// The table and the drawing at one step, the steps before it applied in turn.
class StepState
{
public:
    StepState(const AlgorithmSteps& steps, std::int32_t vertexCount, std::int32_t edgeCount);

    // Applies the next step; `changed` then tells the cells it changed.
    void apply(const AlgorithmStep& step);

    const std::vector<StepRow>& rows() const { return rows_; }
    bool changed(std::size_t row, std::size_t column) const;
    const std::vector<VertexChange>& vertices() const { return vertices_; } // by index
    const std::vector<EdgeChange>& edges() const { return edges_; }         // by number

private:
    std::size_t columnCount_;
    std::vector<StepRow> rows_;
    std::vector<bool> changed_; // row-major, as rows_
    std::vector<VertexChange> vertices_;
    std::vector<EdgeChange> edges_;
};
