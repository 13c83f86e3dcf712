#pragma once

// The common part of the observers that record an algorithm's steps: the table and the
// drawing as they stand, each change kept once in the step that made it. Past the limit it
// only counts, so that a run far too long for a worksheet costs no memory and still says how
// many steps it would have made.

#include "algorithms/algorithm_graph.h"
#include "algorithms/algorithm_steps.h"
#include "algorithms/step_observer.h"

#include <cstdint>
#include <string>
#include <vector>

// How many steps a worksheet or a player shows at most.
constexpr std::int64_t largestStepCount = 500;

class StepRecorder : public StepObserver
{
public:
    // Every step so far, the first one included; the caller ends the run with its own last
    // step (the result) first.
    std::int64_t count() const { return steps_.count; }
    AlgorithmSteps take();

protected:
    // `names`: each vertex's name as a sentence shows it (in quotes). The first step, the
    // start, is begun with `start` as its sentence.
    StepRecorder(const AlgorithmGraph& graph, std::vector<std::string> names,
                 std::vector<StepColumn> columns, std::vector<StepRow> rows, std::string start,
                 std::int64_t limit);

    bool recording() const { return recording_; }
    // Stops recording for good; the steps are only counted from now on.
    void stopRecording();

    // A new step. What was only for the step before (vertexThen, edgeThen) changes back.
    void begin(std::string sentence);
    void say(const std::string& more); // appended to the step's sentence

    void cell(std::int32_t row, std::int32_t column, std::string text);
    void replaceRows(std::vector<StepRow> rows);
    void vertex(std::int32_t v, VertexRole role);
    void label(std::int32_t v, std::string text);
    void edge(std::int32_t e, EdgeRole role);
    void edgeText(std::int32_t e, std::string text);
    // `now` in this step, `then` from the next step on.
    void vertexThen(std::int32_t v, VertexRole now, VertexRole then);
    void edgeThen(std::int32_t e, EdgeRole now, EdgeRole then);

    VertexRole roleOf(std::int32_t v) const { return vertices_[slot(v)].role; }
    EdgeRole roleOfEdge(std::int32_t e) const { return edges_[slot(e)].role; }
    const StepRow& row(std::int32_t r) const { return rows_[slot(r)]; }

    const AlgorithmGraph& graph() const { return graph_; }
    // "3 „C“"
    std::string vertexName(std::int32_t v) const;
    // "3 „C“ → 4 „D“"
    std::string edgeName(std::int32_t e) const;
    // The name alone, in quotes, as the table's column shows it.
    const std::string& quotedName(std::int32_t v) const { return names_[slot(v)]; }

private:
    AlgorithmStep& current() { return steps_.steps.back(); }
    // The index of an entry in the current step's list, added when the step has none yet.
    template <class Change>
    Change& entry(std::vector<Change>& list, std::vector<std::int64_t>& at, std::size_t key,
                  const Change& initial);

    const AlgorithmGraph& graph_;
    std::vector<std::string> names_;
    std::int64_t limit_;
    bool recording_ = true;
    AlgorithmSteps steps_;
    // The state as it stands, and where the current step changed each part (its index in the
    // step's list plus the step's number times a large factor, so no clearing is needed).
    std::vector<StepRow> rows_;
    std::vector<VertexChange> vertices_;
    std::vector<EdgeChange> edges_;
    std::vector<std::int64_t> cellAt_, vertexAt_, edgeAt_;
    std::vector<std::pair<std::int32_t, VertexRole>> vertexLater_;
    std::vector<std::pair<std::int32_t, EdgeRole>> edgeLater_;
};

// Numbers in a table or a sentence.
std::string stepNumber(std::int64_t n);
// A vertex's position from 1 in a table, "–" for none.
std::string stepPosition(std::int32_t index);
// The dash of an empty cell.
extern const std::string noValue;
