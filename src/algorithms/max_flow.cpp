#include "algorithms/max_flow.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>
#include <utility>

NegativeCapacityError::NegativeCapacityError(std::int32_t negativeEdge)
    : std::runtime_error("edge " + std::to_string(negativeEdge) +
                         " (in file order, from 0) has a negative capacity"),
      edge(negativeEdge)
{
}

namespace {
// A way the residual graph may go: along an edge (while it has capacity left) or back against
// it (while it carries flow).
using Arc = FlowArc;

class Dinic
{
public:
    Dinic(const AlgorithmGraph& graph, std::int32_t source, std::int32_t sink,
          StepObserver* observer)
        : graph_(graph), observer_(observer), source_(source), sink_(sink),
          flow_(slot(graph.edgeCount()), 0), firstArc_(slot(graph.vertexCount()) + 1, 0)
    {
        // Each vertex's arcs: its own edges in list order, then back along those coming in,
        // in file order. A loop leads nowhere and carries nothing.
        std::vector<std::vector<Arc>> arcsOf(slot(graph.vertexCount()));
        for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
            if (graph.edge(e).source != graph.edge(e).target)
                arcsOf[slot(graph.edge(e).source)].push_back({e, true});
        }
        for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
            if (graph.edge(e).source != graph.edge(e).target)
                arcsOf[slot(graph.edge(e).target)].push_back({e, false});
        }
        for (std::size_t v = 0; v < arcsOf.size(); ++v) {
            arcs_.insert(arcs_.end(), arcsOf[v].begin(), arcsOf[v].end());
            firstArc_[v + 1] = static_cast<std::int32_t>(arcs_.size());
        }
    }

    MaximumFlow run()
    {
        MaximumFlow result;
        while (levelGraph())
            result.value += blockingFlow();
        result.sourceSide = reachedFromSource();
        std::vector<bool> onSourceSide(slot(graph_.vertexCount()), false);
        for (const std::int32_t v : result.sourceSide)
            onSourceSide[slot(v)] = true;
        for (std::int32_t e = 0; e < graph_.edgeCount(); ++e) {
            const AlgorithmEdge& edge = graph_.edge(e);
            if (onSourceSide[slot(edge.source)] && !onSourceSide[slot(edge.target)])
                result.cutEdges.push_back(e);
        }
        result.flow = std::move(flow_);
        return result;
    }

private:
    std::int64_t residual(const Arc& arc) const
    {
        const std::int64_t carried = flow_[slot(arc.edge)];
        return arc.forward ? graph_.edge(arc.edge).weight - carried : carried;
    }

    std::int32_t head(const Arc& arc) const
    {
        const AlgorithmEdge& edge = graph_.edge(arc.edge);
        return arc.forward ? edge.target : edge.source;
    }

    // Breadth-first levels over arcs with something left; false when the sink is not reached.
    bool levelGraph()
    {
        level_.assign(slot(graph_.vertexCount()), -1);
        level_[slot(source_)] = 0;
        std::vector<std::int32_t> queue{source_};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::int32_t u = queue[i];
            for (std::int32_t a = firstArc_[slot(u)]; a < firstArc_[slot(u) + 1]; ++a) {
                const std::int32_t v = head(arcs_[slot(a)]);
                if (level_[slot(v)] < 0 && residual(arcs_[slot(a)]) > 0) {
                    level_[slot(v)] = level_[slot(u)] + 1;
                    queue.push_back(v);
                }
            }
        }
        return level_[slot(sink_)] >= 0;
    }

    // Augments along level-increasing paths, each vertex's arcs tried in order and an arc
    // given up once it leads nowhere, until none is left; kept on an explicit path, not
    // recursion, so a long path of vertices is no deeper than any other.
    std::int64_t blockingFlow()
    {
        std::vector<std::int32_t> nextArc(firstArc_.begin(), firstArc_.end() - 1);
        std::vector<std::int32_t> path; // arcs from the source
        std::int64_t total = 0;
        std::int32_t u = source_;
        for (;;) {
            if (u == sink_) {
                total += augment(path);
                // Back to the tail of the first arc the augmentation used up.
                const auto full = std::find_if(path.begin(), path.end(), [&](std::int32_t a) {
                    return residual(arcs_[slot(a)]) == 0;
                });
                path.erase(full, path.end());
                u = path.empty() ? source_ : head(arcs_[slot(path.back())]);
                continue;
            }
            std::int32_t& a = nextArc[slot(u)];
            while (a < firstArc_[slot(u) + 1] && !leadsOn(u, arcs_[slot(a)]))
                ++a;
            if (a < firstArc_[slot(u) + 1]) {
                path.push_back(a);
                u = head(arcs_[slot(a)]);
                continue;
            }
            if (path.empty())
                return total;
            // A dead end: the arc into it is given up.
            level_[slot(u)] = -1;
            path.pop_back();
            u = path.empty() ? source_ : head(arcs_[slot(path.back())]);
            ++nextArc[slot(u)];
        }
    }

    bool leadsOn(std::int32_t u, const Arc& arc) const
    {
        return residual(arc) > 0 && level_[slot(head(arc))] == level_[slot(u)] + 1;
    }

    std::int64_t augment(const std::vector<std::int32_t>& path)
    {
        std::int64_t bottleneck = std::numeric_limits<std::int64_t>::max();
        for (const std::int32_t a : path)
            bottleneck = std::min(bottleneck, residual(arcs_[slot(a)]));
        for (const std::int32_t a : path) {
            const Arc& arc = arcs_[slot(a)];
            flow_[slot(arc.edge)] += arc.forward ? bottleneck : -bottleneck;
        }
        if (observer_ != nullptr) {
            std::vector<FlowArc> arcs;
            arcs.reserve(path.size());
            for (const std::int32_t a : path)
                arcs.push_back(arcs_[slot(a)]);
            observer_->augmented(arcs, bottleneck);
        }
        return bottleneck;
    }

    std::vector<std::int32_t> reachedFromSource() const
    {
        std::vector<bool> reached(slot(graph_.vertexCount()), false);
        reached[slot(source_)] = true;
        std::vector<std::int32_t> queue{source_};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::int32_t u = queue[i];
            for (std::int32_t a = firstArc_[slot(u)]; a < firstArc_[slot(u) + 1]; ++a) {
                const std::int32_t v = head(arcs_[slot(a)]);
                if (!reached[slot(v)] && residual(arcs_[slot(a)]) > 0) {
                    reached[slot(v)] = true;
                    queue.push_back(v);
                }
            }
        }
        std::vector<std::int32_t> side;
        for (std::int32_t v = 0; v < graph_.vertexCount(); ++v) {
            if (reached[slot(v)])
                side.push_back(v);
        }
        return side;
    }

    const AlgorithmGraph& graph_;
    StepObserver* observer_;
    std::int32_t source_;
    std::int32_t sink_;
    std::vector<std::int64_t> flow_;
    std::vector<Arc> arcs_;
    std::vector<std::int32_t> firstArc_; // vertexCount() + 1 entries
    std::vector<std::int32_t> level_;
};
} // namespace

MaximumFlow maximumFlow(const AlgorithmGraph& graph, std::int32_t source, std::int32_t sink,
                        StepObserver* observer)
{
    // The same vertex would be reached at once with no capacity in the way, without end.
    assert(source != sink);
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        if (graph.edge(e).weight < 0)
            throw NegativeCapacityError(e);
    }
    return Dinic(graph, source, sink, observer).run();
}
