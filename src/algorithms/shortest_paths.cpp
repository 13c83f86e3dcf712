#include "algorithms/shortest_paths.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <utility>

NegativeWeightError::NegativeWeightError(std::int32_t negativeEdge)
    : std::runtime_error("edge " + std::to_string(negativeEdge) +
                         " (in file order, from 0) has a negative weight"),
      edge(negativeEdge)
{
}

namespace {
SingleSourcePaths unreachedFromStart(const AlgorithmGraph& graph, std::int32_t start)
{
    SingleSourcePaths paths;
    paths.distance.assign(slot(graph.vertexCount()), std::nullopt);
    paths.predecessor.assign(slot(graph.vertexCount()), noVertex);
    paths.distance[slot(start)] = 0;
    return paths;
}

// Edge u->v shortens the way to v. Only strictly: an equal length keeps the first way found.
bool shortens(const SingleSourcePaths& paths, const AlgorithmEdge& e)
{
    const auto& from = paths.distance[slot(e.source)];
    const auto& to = paths.distance[slot(e.target)];
    return from && (!to || *from + e.weight < *to);
}

void relax(SingleSourcePaths& paths, const AlgorithmEdge& e)
{
    paths.distance[slot(e.target)] = *paths.distance[slot(e.source)] + e.weight;
    paths.predecessor[slot(e.target)] = e.source;
}

void relax(SingleSourcePaths& paths, const AlgorithmGraph& graph, std::int32_t e,
           StepObserver* observer)
{
    relax(paths, graph.edge(e));
    if (observer != nullptr)
        observer->relaxed(e, *paths.distance[slot(graph.edge(e).target)]);
}

// The cycle of predecessors that `onCycle` lies on, in the order of its edges, beginning with
// its earliest vertex.
std::vector<std::int32_t> predecessorCycle(const std::vector<std::int32_t>& predecessor,
                                           std::int32_t onCycle)
{
    std::vector<std::int32_t> cycle{onCycle};
    for (std::int32_t v = predecessor[slot(onCycle)]; v != onCycle; v = predecessor[slot(v)])
        cycle.push_back(v);
    std::reverse(cycle.begin(), cycle.end());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}
} // namespace

SingleSourcePaths dijkstra(const AlgorithmGraph& graph, std::int32_t start, StepObserver* observer)
{
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        if (graph.edge(e).weight < 0)
            throw NegativeWeightError(e);
    }
    SingleSourcePaths paths = unreachedFromStart(graph, start);
    std::vector<bool> settled(slot(graph.vertexCount()), false);
    // Keyed by the vertex's number too: of two at one distance the earlier comes out first.
    using Entry = std::pair<std::int64_t, std::int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    heap.emplace(0, start);
    while (!heap.empty()) {
        const std::int32_t u = heap.top().second;
        heap.pop();
        if (settled[slot(u)])
            continue; // an older, longer entry of a vertex settled since
        settled[slot(u)] = true;
        paths.settled.push_back(u);
        if (observer != nullptr)
            observer->settling(u, *paths.distance[slot(u)]);
        for (std::int32_t e = graph.firstEdge(u); e < graph.firstEdge(u + 1); ++e) {
            const std::int32_t v = graph.edge(e).target;
            if (!settled[slot(v)] && shortens(paths, graph.edge(e))) {
                relax(paths, graph, e, observer);
                heap.emplace(*paths.distance[slot(v)], v);
            }
        }
    }
    return paths;
}

SingleSourcePaths bellmanFord(const AlgorithmGraph& graph, std::int32_t start,
                              StepObserver* observer)
{
    SingleSourcePaths paths = unreachedFromStart(graph, start);
    const std::int32_t n = graph.vertexCount();
    bool changed = true;
    for (std::int32_t pass = 1; pass < n && changed; ++pass) {
        changed = false;
        for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
            if (shortens(paths, graph.edge(e))) {
                relax(paths, graph, e, observer);
                changed = true;
            }
        }
        if (observer != nullptr)
            observer->passEnded(pass, changed);
    }
    if (!changed)
        return paths;
    // One more pass still shortens a way: a vertex changed in pass n has a chain of n
    // predecessors behind it, so n steps back from it land on a cycle of them, and every cycle
    // of predecessors is negative.
    for (const AlgorithmEdge& e : graph.edges()) {
        if (!shortens(paths, e))
            continue;
        relax(paths, e);
        std::int32_t onCycle = e.target;
        for (std::int32_t step = 0; step < n; ++step)
            onCycle = paths.predecessor[slot(onCycle)];
        SingleSourcePaths withCycle;
        withCycle.negativeCycle = predecessorCycle(paths.predecessor, onCycle);
        return withCycle;
    }
    return paths;
}

std::vector<std::int32_t> pathTo(const SingleSourcePaths& paths, std::int32_t start,
                                 std::int32_t target)
{
    if (paths.distance.empty() || !paths.distance[slot(target)])
        return {};
    std::vector<std::int32_t> path{target};
    for (std::int32_t v = target; v != start;) {
        v = paths.predecessor[slot(v)];
        path.push_back(v);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

AllPairsPaths floydWarshall(const AlgorithmGraph& graph, StepObserver* observer)
{
    const std::int32_t n = graph.vertexCount();
    const auto size = slot(n);
    // Plain numbers in the triple loop, "none" as the largest: it is never added to.
    constexpr std::int64_t none = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> d(size * size, none);
    AllPairsPaths all;
    all.n = n;
    all.successor.assign(size * size, noVertex);
    const auto at = [size](std::int32_t i, std::int32_t j) { return slot(i) * size + slot(j); };
    for (std::int32_t i = 0; i < n; ++i)
        d[at(i, i)] = 0;
    // The lightest of parallel edges, the first of equal ones; a loop only when negative.
    for (const AlgorithmEdge& e : graph.edges()) {
        if (e.weight < d[at(e.source, e.target)]) {
            d[at(e.source, e.target)] = e.weight;
            if (e.source != e.target)
                all.successor[at(e.source, e.target)] = e.target;
            if (observer != nullptr)
                observer->pairImproved(e.source, e.target, e.weight);
        }
    }
    for (std::int32_t k = 0; k < n && !all.negativeCycle; ++k) {
        if (observer != nullptr)
            observer->intermediate(k);
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int64_t ik = d[at(i, k)];
            if (ik == none)
                continue;
            for (std::int32_t j = 0; j < n; ++j) {
                const std::int64_t kj = d[at(k, j)];
                if (kj == none || ik + kj >= d[at(i, j)])
                    continue;
                d[at(i, j)] = ik + kj;
                if (observer != nullptr)
                    observer->pairImproved(i, j, ik + kj);
                // From k itself (only round a negative cycle) the old first step stays.
                if (i != j && i != k)
                    all.successor[at(i, j)] = all.successor[at(i, k)];
            }
        }
        // A negative diagonal would go on doubling with every k and overflow: stop at once.
        for (std::int32_t i = 0; i < n; ++i)
            all.negativeCycle = all.negativeCycle || d[at(i, i)] < 0;
    }
    all.distance.reserve(d.size());
    for (const std::int64_t length : d)
        all.distance.push_back(length == none ? std::nullopt : std::optional(length));
    return all;
}
