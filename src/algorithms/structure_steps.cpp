/*
 * Turns the reports of the strong-component, topological-order and spanning-forest algorithms into
 * recorded steps with Slovak sentences. Each recorder hands its table columns and starting
 * sentence to StepRecorder, then answers a report by beginning a step and changing cells, roles
 * and labels within it. Running counters supply the numbers in the sentences, so they advance even
 * when recording has stopped, while the costlier table and drawing work is mostly skipped then.
 * The caller passes the algorithm's result to finish, which adds the closing step.
 */
#include "algorithms/structure_steps.h"
#include "platform/slovak_count.h"

#include <algorithm>

namespace {
// Column indices count from 0. Where vertexRows builds the table, columns 0 and 1 hold position
// and name, so a recorder's own columns start at 2.
constexpr std::int32_t componentColumn = 2;
constexpr std::int32_t edgesInColumn = 2;
constexpr std::int32_t placeColumn = 3;
constexpr std::int32_t stateColumn = 3;

// Row v belongs to vertex v, which lets the recorders pass a vertex number straight to cell as the
// row. The cells in `more` are the same starting values for each vertex.
std::vector<StepRow> vertexRows(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                                const std::vector<std::string>& more)
{
    std::vector<StepRow> rows;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        StepRow row = {std::to_string(v + 1), names[slot(v)]};
        row.insert(row.end(), more.begin(), more.end());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string componentName(std::int32_t number)
{
    std::string out = "K";
    return out.append(std::to_string(number));
}
} // namespace

// The names are copied into the base, not moved, because the same call also reads them to build
// the rows and the order of evaluating arguments is not fixed.
ComponentSteps::ComponentSteps(const AlgorithmGraph& graph, const std::vector<std::string>& names,
                               std::int64_t limit)
    : StepRecorder(graph, names, {{"vrchol", true}, {"názov", false}, {"komponent", true}},
                   vertexRows(graph, names, {noValue}),
                   "Prehľadávanie do hĺbky (Tarjanov algoritmus) hľadá silne súvislé komponenty; "
                   "zatiaľ nie je nájdený žiadny.",
                   limit)
{
}

void ComponentSteps::componentFound(std::span<const std::int32_t> vertices)
{
    begin("Silne súvislý komponent " + componentName(++found_) + " je úplný: ");
    if (!recording())
        return;
    // The span is read-only and in the order of the search, so a copy is sorted to name the
    // vertices in list order.
    std::vector<std::int32_t> sorted(vertices.begin(), vertices.end());
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        say((i == 0 ? "" : ", ") + vertexName(sorted[i]));
        cell(sorted[i], componentColumn, stepNumber(found_));
        vertexThen(sorted[i], VertexRole::Current, VertexRole::Done);
        label(sorted[i], componentName(found_));
    }
    say(".");
}

// Renumbers the components from order of discovery to order in the result, overwriting earlier
// cells and labels: one shown as K1 when found may end as K3.
void ComponentSteps::finish(const Components& result)
{
    begin("Hotovo: silne súvislých komponentov je " +
          stepNumber(static_cast<std::int64_t>(result.strong.size())) +
          ", očíslované sú teraz podľa svojho prvého vrchola v zozname; slabo súvislých je " +
          stepNumber(result.weakCount) + ".");
    for (std::size_t c = 0; c < result.strong.size(); ++c) {
        for (const std::int32_t v : result.strong[c]) {
            cell(v, componentColumn, stepNumber(static_cast<std::int64_t>(c) + 1));
            label(v, componentName(static_cast<std::int32_t>(c) + 1));
        }
    }
}

TopologicalSteps::TopologicalSteps(const AlgorithmGraph& graph,
                                   const std::vector<std::string>& names, std::int64_t limit)
    : StepRecorder(
          graph, names,
          {{"vrchol", true}, {"názov", false}, {"vstupujúce hrany", true}, {"poradie", true}},
          vertexRows(graph, names, {"0", noValue}),
          "Pri každom vrchole počítame hrany, ktoré doň vstupujú z ešte neumiestnených "
          "vrcholov; umiestniť sa dá vrchol bez nich.",
          limit)
{
    if (!recording())
        return;
    // Counts parallel edges separately and loops too, so a vertex with a loop starts at 1 or more
    // and is not opened here. These changes belong to the starting step, since no new one is
    // begun.
    std::vector<std::int64_t> in(slot(graph.vertexCount()), 0);
    for (const AlgorithmEdge& e : graph.edges())
        ++in[slot(e.target)];
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        cell(v, edgesInColumn, stepNumber(in[slot(v)]));
        if (in[slot(v)] == 0)
            vertex(v, VertexRole::Open);
    }
}

void TopologicalSteps::placed(std::int32_t u)
{
    begin("Vrchol " + vertexName(u) + " je najskorší v zozname bez vstupujúcich hrán: dostáva " +
          "poradie " + stepNumber(++placed_) + ".");
    // Remembered for edgesInLeft, which is told the target but not the vertex its edges leave;
    // placed must therefore be reported first.
    current_ = u;
    cell(u, placeColumn, stepNumber(placed_));
    vertexThen(u, VertexRole::Current, VertexRole::Done);
    label(u, stepNumber(placed_) + ".");
}

void TopologicalSteps::edgesInLeft(std::int32_t v, std::int32_t count)
{
    if (!recording())
        return;
    cell(v, edgesInColumn, stepNumber(count));
    // The edges of one vertex lie in a contiguous range. All parallel edges to v are highlighted,
    // and they return to plain in the next step.
    for (std::int32_t e = graph().firstEdge(current_); e < graph().firstEdge(current_ + 1); ++e) {
        if (graph().edge(e).target == v)
            edgeThen(e, EdgeRole::Examined, EdgeRole::Plain);
    }
    if (count == 0) {
        vertex(v, VertexRole::Open);
        say(" Vrchol " + vertexName(v) + " už nemá vstupujúce hrany.");
    }
}

void TopologicalSteps::finish(const TopologicalResult& result)
{
    if (result.cycle.empty()) {
        begin("Umiestnené sú všetky vrcholy: topologické usporiadanie je hotové.");
        return;
    }
    const std::size_t n = result.cycle.size();
    std::string cycle;
    // Runs one past the end, and the remainder wraps to the first vertex to close the cycle:
    // vertices 0 and 2 read as 1, 3, 1 by position.
    for (std::size_t i = 0; i <= n; ++i)
        cycle += (i == 0 ? "" : " → ") + vertexName(result.cycle[i % n]);
    begin("Každý zvyšný vrchol má vstupujúcu hranu: graf má cyklus " + cycle +
          ", topologické usporiadanie neexistuje.");
    for (std::size_t i = 0; i < n; ++i) {
        vertex(result.cycle[i], VertexRole::Cycle);
        // Neighbours in the cycle give vertices, not edges, so one edge is picked per pair; the
        // last vertex pairs with the first, and a cycle of one vertex pairs with itself.
        edge(graph().lightestEdge(result.cycle[i], result.cycle[(i + 1) % n]), EdgeRole::Cycle);
    }
}

// The table starts without rows because their order is known once candidates reports it. Until
// then rowOf_ holds -1 for each edge.
SpanningForestSteps::SpanningForestSteps(const AlgorithmGraph& graph,
                                         std::vector<std::string> names, std::int64_t limit)
    : StepRecorder(graph, std::move(names),
                   {{"z", true}, {"do", true}, {"ohodnotenie", true}, {"stav", false}}, {},
                   "Hrany bez ohľadu na smer zoradíme podľa ohodnotenia (pri zhode podľa "
                   "poradia v súbore); každý vrchol je zatiaľ strom sám osebe.",
                   limit),
      rowOf_(slot(graph.edgeCount()), -1)
{
}

void SpanningForestSteps::candidates(std::span<const std::int32_t> edges)
{
    if (!recording())
        return;
    std::vector<StepRow> rows;
    for (const std::int32_t e : edges) {
        // Rows follow the order of consideration, not edge numbers: candidates 5 and 2 put edge 5
        // in row 0 and edge 2 in row 1. edgeChosen looks its row up here.
        rowOf_[slot(e)] = static_cast<std::int32_t>(rows.size());
        const AlgorithmEdge& edge = graph().edge(e);
        rows.push_back({std::to_string(edge.source + 1), std::to_string(edge.target + 1),
                        stepNumber(edge.weight), "čaká"});
    }
    replaceRows(std::move(rows));
}

void SpanningForestSteps::edgeChosen(std::int32_t e, bool taken)
{
    const AlgorithmEdge& chosen = graph().edge(e);
    const std::string name = vertexName(chosen.source) + " – " + vertexName(chosen.target) +
                             " s ohodnotením " + stepNumber(chosen.weight);
    // Added before the sentence is built, so the sum shown includes this edge: after weights 2 and
    // 3 it reads 5.
    if (taken) {
        ++taken_;
        weight_ += chosen.weight;
    }
    begin(taken ? "Hrana " + name + " spája dva rôzne stromy: berieme ju (súčet " +
                      stepNumber(weight_) + ")."
                : "Hrana " + name + " by uzavrela cyklus: vynecháme ju.");
    cell(rowOf_[slot(e)], stateColumn, taken ? "vzatá" : "vynechaná");
    edgeThen(e, EdgeRole::Examined, taken ? EdgeRole::Tree : EdgeRole::Rejected);
    if (taken) {
        vertex(chosen.source, VertexRole::Done);
        vertex(chosen.target, VertexRole::Done);
    }
}

void SpanningForestSteps::finish(const SpanningForest& result)
{
    // Each edge taken joins two trees, so a forest has as many trees as vertices minus edges: 6
    // vertices and 4 edges leave 2. An isolated vertex counts as a tree.
    const std::int64_t trees =
        std::int64_t{graph().vertexCount()} - static_cast<std::int64_t>(result.edges.size());
    begin("Hotovo: kostra má " +
          slovakCount(static_cast<std::int64_t>(result.edges.size()), {"hranu", "hrany", "hrán"}) +
          ", stromov " + stepNumber(trees) + ", súčet ohodnotení " + stepNumber(result.weight) +
          ".");
}
