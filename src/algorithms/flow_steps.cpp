/*
 * Turns a maximum flow computation into recorded steps with Slovak text, a table of edges and
 * marks on the graph. Each augmenting path updates a running flow for its edges and a running
 * total, so the paths have to arrive in the order they were applied. The closing step takes its
 * numbers from the finished result instead and shows the cut.
 */
#include "algorithms/flow_steps.h"

namespace {
// Counted from 0 in the rows built below: source, target, capacity, flow. It has to follow any
// change in their order.
constexpr std::int32_t flowColumn = 3;

std::string flowText(std::int64_t flow, std::int32_t capacity)
{
    return std::to_string(flow) + "/" + std::to_string(capacity);
}
} // namespace

FlowSteps::FlowSteps(const AlgorithmGraph& graph, std::vector<std::string> names,
                     std::int32_t source, std::int32_t sink, std::int64_t limit)
    : StepRecorder(graph, std::move(names),
                   {{"z", true}, {"do", true}, {"kapacita", true}, {"tok", true}}, {}, {}, limit),
      flow_(slot(graph.edgeCount()), 0)
{
    say("Na začiatku je tok po každej hrane 0; hľadáme cesty zo zdroja " + vertexName(source) +
        " do stoku " + vertexName(sink) + ", ktoré ešte môžu niesť viac (najkratšie najskôr).");
    label(source, "zdroj");
    label(sink, "stok");
    vertex(source, VertexRole::Open);
    vertex(sink, VertexRole::Open);
}

void FlowSteps::augmented(std::span<const FlowArc> path, std::int64_t amount)
{
    // The total is kept up even when nothing is recorded; flow_ is not, since it is read only for
    // recorded steps.
    value_ += amount;
    // The step opens without text because the path's vertices are known only after the loop.
    begin("");
    if (!recording())
        return;
    const AlgorithmGraph& g = graph();
    std::string vertices;
    std::string against;
    std::vector<StepRow> rows;
    for (const FlowArc& arc : path) {
        const AlgorithmEdge& e = g.edge(arc.edge);
        if (vertices.empty())
            vertices = vertexName(arc.forward ? e.source : e.target);
        // An arc against its edge runs from target to source: edge 2→5 taken backwards adds 5 and
        // then 2. The table row still shows the edge in its own direction.
        vertices += " → " + vertexName(arc.forward ? e.target : e.source);
        if (!arc.forward)
            against += (against.empty() ? "" : ", ") + edgeName(arc.edge);
        rows.push_back({std::to_string(e.source + 1), std::to_string(e.target + 1),
                        stepNumber(e.weight), stepNumber(flow_[slot(arc.edge)])});
    }
    say("Zlepšujúca cesta " + vertices + ": pošleme po nej " + stepNumber(amount) +
        ", hodnota toku je teraz " + stepNumber(value_) + ".");
    if (!against.empty())
        say(" Proti smeru hrany " + against + " cesta ide späť: jej tok klesá.");
    // The rows go in with the flow before this path, and the loop then changes the flow cells, so
    // the step shows the new values as changes. Row i belongs to path[i].
    replaceRows(std::move(rows));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const FlowArc& arc = path[i];
        std::int64_t& flow = flow_[slot(arc.edge)];
        // With capacity 10, flow 4 and amount 3, a forward arc gives 7/10 and a backward one 1/10.
        // An edge brought back to 0 ends up plain.
        flow += arc.forward ? amount : -amount;
        cell(static_cast<std::int32_t>(i), flowColumn, stepNumber(flow));
        edgeThen(arc.edge, EdgeRole::Path, flow > 0 ? EdgeRole::Tree : EdgeRole::Plain);
        edgeText(arc.edge, flowText(flow, g.edge(arc.edge).weight));
    }
}

void FlowSteps::finish(const MaximumFlow& result)
{
    const AlgorithmGraph& g = graph();
    std::string side;
    for (const std::int32_t v : result.sourceSide)
        side += (side.empty() ? "" : ", ") + vertexName(v);
    begin("Ďalšia zlepšujúca cesta nie je: maximálny tok má hodnotu " + stepNumber(result.value) +
          ". Minimálny rez oddeľuje vrcholy " + side + " od ostatných; jeho hrany sú zvýraznené.");
    if (!recording())
        return;
    // Unlike the path steps, this table lists every edge that carries flow, in file order.
    std::vector<StepRow> rows;
    for (std::int32_t e = 0; e < g.edgeCount(); ++e) {
        const std::int64_t f = result.flow[slot(e)];
        if (f != 0)
            rows.push_back({std::to_string(g.edge(e).source + 1),
                            std::to_string(g.edge(e).target + 1), stepNumber(g.edge(e).weight),
                            stepNumber(f)});
    }
    replaceRows(std::move(rows));
    for (const std::int32_t v : result.sourceSide)
        vertex(v, VertexRole::Done);
    for (const std::int32_t e : result.cutEdges)
        edge(e, EdgeRole::Path);
}
