/*
 * Replays a recorded run forward, one step at a time, on a copy of its starting table and a
 * drawing where everything is plain. No step can be undone, so showing an earlier one takes a new
 * StepState.
 */
#include "algorithms/algorithm_steps.h"

StepState::StepState(const AlgorithmSteps& steps, std::int32_t vertexCount, std::int32_t edgeCount)
    : columnCount_(steps.columns.size()), rows_(steps.rows),
      changed_(rows_.size() * columnCount_, false)
{
    vertices_.reserve(static_cast<std::size_t>(vertexCount));
    for (std::int32_t v = 0; v < vertexCount; ++v)
        vertices_.push_back({v, VertexRole::Plain, {}});
    edges_.reserve(static_cast<std::size_t>(edgeCount));
    for (std::int32_t e = 0; e < edgeCount; ++e)
        edges_.push_back({e, EdgeRole::Plain, {}});
}

void StepState::apply(const AlgorithmStep& step)
{
    // Comes first because the marks are sized by the new rows and the cell changes index them.
    if (step.rows)
        rows_ = *step.rows;
    changed_.assign(rows_.size() * columnCount_, false);
    for (const CellChange& c : step.cells) {
        const auto row = static_cast<std::size_t>(c.row);
        const auto column = static_cast<std::size_t>(c.column);
        rows_[row][column] = c.text;
        // In a table of 4 columns, row 2 and column 1 are mark 2 * 4 + 1 = 9.
        changed_[row * columnCount_ + column] = true;
    }
    // A change replaces the whole entry, so an empty label clears an earlier one.
    for (const VertexChange& v : step.vertices)
        vertices_[static_cast<std::size_t>(v.vertex)] = v;
    for (const EdgeChange& e : step.edges)
        edges_[static_cast<std::size_t>(e.edge)] = e;
}

bool StepState::changed(std::size_t row, std::size_t column) const
{
    return changed_[row * columnCount_ + column];
}
