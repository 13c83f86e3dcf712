/*
 * Turns the reports of Dijkstra's and Bellman-Ford's algorithms into steps: a Slovak sentence,
 * table cells, and roles for vertices and edges. The shared base writes each shortened distance
 * and keeps one tree edge per vertex, while the derived classes decide when a step begins. For
 * Dijkstra a settled vertex begins it and the relaxations that follow add to it; for Bellman-Ford
 * each relaxation and each end of a pass begins its own. finish comes after the algorithm, with
 * its result, and adds the closing step.
 */
#include "algorithms/shortest_path_steps.h"

#include <functional>
#include <utility>

namespace {
const std::string infinity = "∞";
const std::string unreachable = "nedosiahnuteľný";

// The order must agree with distanceColumn, predecessorColumn and settledColumn (2, 3, 4). The
// optional column stands last, so the others keep their numbers without it.
std::vector<StepColumn> columns(bool settled)
{
    std::vector<StepColumn> out = {
        {"vrchol", true}, {"názov", false}, {"vzdialenosť", true}, {"predchodca", true}};
    if (settled)
        out.push_back({"poradie ustálenia", true});
    return out;
}

// Each row needs as many cells as columns() gives for the same flag. Vertices are shown from 1:
// vertex 0 has the number 1.
std::vector<StepRow> rows(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                          bool settled)
{
    std::vector<StepRow> out;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        StepRow row = {std::to_string(v + 1), names[slot(v)], infinity, noValue};
        if (settled)
            row.push_back(noValue);
        out.push_back(std::move(row));
    }
    return out;
}

std::string vertexList(const std::vector<std::int32_t>& vertices,
                       const std::function<std::string(std::int32_t)>& name)
{
    std::string out;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        out += (i == 0 ? "" : " → ") + name(vertices[i]);
    return out;
}
} // namespace

SingleSourceSteps::SingleSourceSteps(const AlgorithmGraph& graph,
                                     const std::vector<std::string>& names, std::int32_t start,
                                     bool withSettled, std::int64_t limit)
    : StepRecorder(graph, names, columns(withSettled), rows(graph, names, withSettled), {}, limit),
      treeEdge_(slot(graph.vertexCount()), -1)
{
    say("Začíname vo vrchole " + vertexName(start) +
        ": má vzdialenosť 0, ostatné vrcholy zatiaľ ∞.");
    cell(start, distanceColumn, "0");
    vertex(start, VertexRole::Open);
    label(start, "d=0");
}

void SingleSourceSteps::relaxed(std::int32_t e, std::int64_t distance)
{
    if (!recording())
        return;
    const std::int32_t from = graph().edge(e).source;
    const std::int32_t to = graph().edge(e).target;
    ++relaxedNow_;
    say(" Vrchol " + vertexName(to) + " dostal vzdialenosť " + stepNumber(distance) + " cez " +
        vertexName(from) + ".");
    cell(to, distanceColumn, stepNumber(distance));
    cell(to, predecessorColumn, stepPosition(from));
    label(to, "d=" + stepNumber(distance));
    if (roleOf(to) == VertexRole::Plain)
        vertex(to, VertexRole::Open);
    // The old edge goes back to plain before e gets its role. In Bellman-Ford the same edge can
    // shorten its target again in a later pass; then old equals e, and the reverse order would
    // leave a tree edge plain.
    if (const std::int32_t old = std::exchange(treeEdge_[slot(to)], e); old >= 0)
        edge(old, EdgeRole::Plain);
    edgeThen(e, EdgeRole::Examined, EdgeRole::Tree);
}

// Needs a distance entry for every vertex, so a result with a negative cycle, whose distances are
// empty, must not come here. An empty path adds no sentence.
void SingleSourceSteps::finishPaths(const SingleSourcePaths& result,
                                    const std::vector<std::int32_t>& path)
{
    for (std::int32_t v = 0; v < graph().vertexCount(); ++v) {
        if (!result.distance[slot(v)]) {
            cell(v, distanceColumn, unreachable);
            vertex(v, VertexRole::Unreached);
        }
    }
    if (path.empty())
        return;
    // Predecessors name vertices, not edges; of parallel edges the lightest is the one a shortest
    // path uses. A path of the start alone marks no edge.
    for (std::size_t i = 1; i < path.size(); ++i)
        edge(graph().lightestEdge(path[i - 1], path[i]), EdgeRole::Path);
    say(" Najkratšia cesta do vrchola " + vertexName(path.back()) + ": " +
        vertexList(path, [this](std::int32_t v) { return vertexName(v); }) + ", dĺžka " +
        stepNumber(*result.distance[slot(path.back())]) + ".");
}

// The cycle must not be empty, as its front is read to close it in the text.
void SingleSourceSteps::negativeCycle(const std::vector<std::int32_t>& cycle)
{
    std::int64_t weight = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        // The remainder joins the last vertex to the first: cycle 1, 3, 4 gives edges 1->3, 3->4
        // and 4->1, and a single vertex gives its loop.
        const std::int32_t e = graph().lightestEdge(cycle[i], cycle[(i + 1) % cycle.size()]);
        weight += graph().edge(e).weight;
        edge(e, EdgeRole::Cycle);
        vertex(cycle[i], VertexRole::Cycle);
    }
    std::vector<std::int32_t> closed = cycle;
    closed.push_back(cycle.front());
    say(" Cesta vedie do záporného cyklu " +
        vertexList(closed, [this](std::int32_t v) { return vertexName(v); }) +
        " (súčet ohodnotení " + stepNumber(weight) + "): najkratšie cesty neexistujú.");
}

DijkstraSteps::DijkstraSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                             std::int32_t start, std::int64_t limit)
    : SingleSourceSteps(graph, names, start, true, limit)
{
}

void DijkstraSteps::endSettling()
{
    // The sentence belongs to the vertex settled before, so this runs before the next begin(). At
    // the first settling settling_ is still -1 and nothing is said.
    if (settling_ >= 0 && relaxedNow_ == 0)
        say(" Žiadnu vzdialenosť neskráti.");
    settling_ = -1;
}

void DijkstraSteps::settling(std::int32_t u, std::int64_t distance)
{
    endSettling();
    begin("Ustaľujeme vrchol " + vertexName(u) + " so vzdialenosťou " + stepNumber(distance) +
          ", najmenšou spomedzi neustálených.");
    vertexThen(u, VertexRole::Current, VertexRole::Done);
    // Counted up first, so the start, settled first, gets 1.
    cell(u, settledColumn, stepNumber(++settled_));
    settling_ = u;
    relaxedNow_ = 0;
}

void DijkstraSteps::relaxed(std::int32_t e, std::int64_t distance)
{
    SingleSourceSteps::relaxed(e, distance);
}

void DijkstraSteps::finish(const SingleSourcePaths& result, const std::vector<std::int32_t>& path)
{
    // No further settling follows the last vertex, so its step is completed here.
    endSettling();
    begin("Neustálený dosiahnuteľný vrchol už nie je: ustálených vrcholov " + stepNumber(settled_) +
          " z " + stepNumber(graph().vertexCount()) + ".");
    finishPaths(result, path);
}

BellmanFordSteps::BellmanFordSteps(const AlgorithmGraph& graph,
                                   const std::vector<std::string>& names, std::int32_t start,
                                   std::int64_t limit)
    : SingleSourceSteps(graph, names, start, false, limit)
{
}

void BellmanFordSteps::relaxed(std::int32_t e, std::int64_t distance)
{
    ++changesInPass_;
    // The report carries no pass number, so pass_ supplies it. The step must begin before the base
    // class adds its sentence and cells.
    begin("Prechod " + stepNumber(pass_) + ", hrana " + edgeName(e) + " s ohodnotením " +
          stepNumber(graph().edge(e).weight) + ":");
    relaxedNow_ = 0;
    SingleSourceSteps::relaxed(e, distance);
}

void BellmanFordSteps::passEnded(std::int32_t pass, bool changed)
{
    begin(changed ? "Prechod " + stepNumber(pass) + " skončil, zmenil vzdialenosť " +
                        stepNumber(changesInPass_) + "-krát."
                  : "Prechod " + stepNumber(pass) + " nič nezmenil: vzdialenosti sú najkratšie.");
    // Relaxations are reported before the end of their pass, so from here on they belong to the
    // next one.
    pass_ = pass + 1;
    changesInPass_ = 0;
}

void BellmanFordSteps::finish(const SingleSourcePaths& result,
                              const std::vector<std::int32_t>& path)
{
    if (!result.negativeCycle.empty()) {
        // With n vertices all n - 1 passes changed something, so pass_ is now n: for 4 vertices
        // the text names pass 4.
        begin("Aj prechod " + stepNumber(pass_) + " by ešte skrátil niektorú vzdialenosť.");
        negativeCycle(result.negativeCycle);
        return;
    }
    begin("Hotovo: záporný cyklus dosiahnuteľný zo začiatku nie je.");
    finishPaths(result, path);
}
