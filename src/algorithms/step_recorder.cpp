/*
 * Keeps the running state of a table and a drawing, and stores for each step only what changed in
 * it. The constructor opens the first step; after that the setters of single values compare the
 * new value with the state, update the state and put the change into the last step through entry.
 * Each begin opens another step and replays the roles queued for it. Once recording_ is false the
 * setters do nothing, so the state freezes while begin goes on counting.
 */
#include "algorithms/step_recorder.h"

#include <utility>

const std::string noValue = "–";

std::string stepNumber(std::int64_t n)
{
    return std::to_string(n);
}

std::string stepPosition(std::int32_t index)
{
    return index < 0 ? noValue : std::to_string(index + 1);
}

namespace {
// Where-changed stamps: a step's entries are found as stamp - step * stride.
constexpr std::int64_t stride = std::int64_t{1} << 40;
} // namespace

StepRecorder::StepRecorder(const AlgorithmGraph& graph, std::vector<std::string> names,
                           std::vector<StepColumn> columns, std::vector<StepRow> rows,
                           std::string start, std::int64_t limit)
    : graph_(graph), names_(std::move(names)), limit_(limit), rows_(rows)
{
    steps_.columns = std::move(columns);
    steps_.rows = std::move(rows);
    vertices_.reserve(slot(graph.vertexCount()));
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v)
        vertices_.push_back({v, VertexRole::Plain, {}});
    edges_.reserve(slot(graph.edgeCount()));
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e)
        edges_.push_back({e, EdgeRole::Plain, {}});
    cellAt_.assign(rows_.size() * steps_.columns.size(), -1);
    vertexAt_.assign(vertices_.size(), -1);
    edgeAt_.assign(edges_.size(), -1);
    begin(std::move(start));
}

AlgorithmSteps StepRecorder::take()
{
    return std::move(steps_);
}

// The steps recorded so far are dropped as well, so current() has nothing to return afterwards;
// code that calls it must check recording_ first.
void StepRecorder::stopRecording()
{
    recording_ = false;
    steps_.steps.clear();
    steps_.steps.shrink_to_fit();
}

void StepRecorder::begin(std::string sentence)
{
    ++steps_.count;
    // With a limit of 500 the 501st step ends recording: the count becomes 501 and no steps are
    // kept.
    if (steps_.count > limit_ && recording_)
        stopRecording();
    if (!recording_)
        return;
    steps_.steps.emplace_back().sentence = std::move(sentence);
    // The queued roles are applied once the new step exists, so they are recorded as its changes,
    // and before the caller's own changes, which can still override them. The exchange empties the
    // queue, so each role is replayed once.
    for (const auto& [v, role] : std::exchange(vertexLater_, {}))
        vertex(v, role);
    for (const auto& [e, role] : std::exchange(edgeLater_, {}))
        edge(e, role);
}

void StepRecorder::say(const std::string& more)
{
    if (recording_)
        current().sentence += more;
}

template <class Change>
Change& StepRecorder::entry(std::vector<Change>& list, std::vector<std::int64_t>& at,
                            std::size_t key, const Change& initial)
{
    // In step 3 the entry at index 2 gets the stamp 3 * 2^40 + 2. In step 4 the base is 4 * 2^40,
    // the old stamp lies below it and a new entry is added; the initial -1 lies below every base.
    // The returned reference holds only until the list grows.
    const std::int64_t base = static_cast<std::int64_t>(steps_.steps.size()) * stride;
    if (at[key] >= base)
        return list[static_cast<std::size_t>(at[key] - base)];
    at[key] = base + static_cast<std::int64_t>(list.size());
    return list.emplace_back(initial);
}

void StepRecorder::cell(std::int32_t r, std::int32_t column, std::string text)
{
    if (!recording_)
        return;
    std::string& now = rows_[slot(r)][slot(column)];
    if (now == text)
        return;
    now = text;
    // Cells are numbered row by row: with 4 columns, row 2 and column 3 give 11.
    const std::size_t key = slot(r) * steps_.columns.size() + slot(column);
    entry(current().cells, cellAt_, key, CellChange{r, column, {}}).text = std::move(text);
}

void StepRecorder::replaceRows(std::vector<StepRow> rows)
{
    if (!recording_)
        return;
    rows_ = rows;
    // Cell changes made earlier in this step refer to rows that are gone, so they are cleared
    // along with the replacement.
    current().rows = std::move(rows);
    current().cells.clear();
    // The stamps of the old rows mean nothing now: a fresh array has none of this step.
    cellAt_.assign(rows_.size() * steps_.columns.size(), -1);
}

void StepRecorder::vertex(std::int32_t v, VertexRole role)
{
    if (!recording_ || vertices_[slot(v)].role == role)
        return;
    // The state is set first because a new entry starts as a copy of it and so carries the current
    // label too; an entry reused within the step gets the role from the assignment below.
    vertices_[slot(v)].role = role;
    entry(current().vertices, vertexAt_, slot(v), vertices_[slot(v)]).role = role;
}

void StepRecorder::label(std::int32_t v, std::string text)
{
    if (!recording_ || vertices_[slot(v)].label == text)
        return;
    vertices_[slot(v)].label = text;
    entry(current().vertices, vertexAt_, slot(v), vertices_[slot(v)]).label = std::move(text);
}

void StepRecorder::edge(std::int32_t e, EdgeRole role)
{
    if (!recording_ || edges_[slot(e)].role == role)
        return;
    edges_[slot(e)].role = role;
    entry(current().edges, edgeAt_, slot(e), edges_[slot(e)]).role = role;
}

void StepRecorder::edgeText(std::int32_t e, std::string text)
{
    if (!recording_ || edges_[slot(e)].text == text)
        return;
    edges_[slot(e)].text = text;
    entry(current().edges, edgeAt_, slot(e), edges_[slot(e)]).text = std::move(text);
}

void StepRecorder::vertexThen(std::int32_t v, VertexRole now, VertexRole then)
{
    if (!recording_)
        return;
    vertex(v, now);
    vertexLater_.emplace_back(v, then);
}

void StepRecorder::edgeThen(std::int32_t e, EdgeRole now, EdgeRole then)
{
    if (!recording_)
        return;
    edge(e, now);
    edgeLater_.emplace_back(e, then);
}

std::string StepRecorder::vertexName(std::int32_t v) const
{
    return std::to_string(v + 1) + " " + names_[slot(v)];
}

std::string StepRecorder::edgeName(std::int32_t e) const
{
    return vertexName(graph_.edge(e).source) + " → " + vertexName(graph_.edge(e).target);
}
