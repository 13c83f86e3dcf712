/*
 * Walks the vertex list twice. The first pass gathers the coordinate ranges and groups positions
 * by name; the second looks at the outgoing edges of each vertex for weights, self-loops and
 * parallel edges.
 */
#include "cli/graph_summary.h"

#include "model/graph.h"

#include <algorithm>
#include <unordered_map>

namespace {
// The first value becomes both ends, so later ones can pass at most one end: 5, 2, 9 give 5..5,
// 2..5, 2..9.
void widen(std::optional<GraphSummary::Range>& range, std::int32_t value)
{
    if (!range)
        range = GraphSummary::Range{value, value};
    else if (value < range->low)
        range->low = value;
    else if (value > range->high)
        range->high = value;
}
} // namespace

GraphSummary summarize(const TGraf& graph, const std::vector<bool>& placed)
{
    GraphSummary s;
    std::unordered_map<std::string, std::size_t> firstOfName; // name -> index in `named`
    std::vector<std::vector<std::int32_t>> named;

    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        // The count still excludes this vertex, so it serves as its index from 0; it must grow
        // only after this test.
        if (placed.empty() || placed[static_cast<std::size_t>(s.vertices)]) {
            widen(s.x, v->X);
            widen(s.y, v->Y);
        } else {
            ++s.unplaced;
        }
        ++s.vertices;
        // A known name keeps its old index; a new one gets the index of the list added next.
        const auto [it, added] = firstOfName.emplace(v->Nazov, named.size());
        if (added)
            named.emplace_back();
        named[it->second].push_back(v->Pozicia());
    }
    for (const auto& [name, index] : firstOfName) {
        if (named[index].size() > 1)
            s.repeatedNames.push_back({name, named[index]});
    }
    // The hash map has no useful order; first positions are distinct, since a vertex has one name.
    std::sort(s.repeatedNames.begin(), s.repeatedNames.end(),
              [](const auto& a, const auto& b) { return a.positions[0] < b.positions[0]; });

    // Per source: how many edges go to each target, and the targets in first-seen order.
    std::unordered_map<const TPolozka*, std::int64_t> toTarget;
    std::vector<const TVrchol*> targets;
    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        toTarget.clear();
        targets.clear();
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia)) {
            ++s.edges;
            widen(s.weights, e->Ohodnotenie);
            if (e->Ciel == v)
                s.selfLoops.push_back({v->Pozicia(), e->Ohodnotenie});
            if (++toTarget[e->Ciel] == 1)
                targets.push_back(Ako<TVrchol>(e->Ciel));
        }
        for (const TVrchol* t : targets) {
            if (const std::int64_t n = toTarget[t]; n > 1)
                s.parallelEdges.push_back({v->Pozicia(), t->Pozicia(), n});
        }
    }
    return s;
}
