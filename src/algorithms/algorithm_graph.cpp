#include "algorithms/algorithm_graph.h"

AlgorithmGraph::AlgorithmGraph(const TGraf& graph)
    : firstEdge_(static_cast<std::size_t>(graph.PocetVrcholov) + 1, 0)
{
    // File order is by source, so each source's edges already form one run: counting them
    // per source and summing the counts gives the runs' starts.
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        edges_.push_back({source - 1, target - 1, weight});
        ++firstEdge_[static_cast<std::size_t>(source)];
    });
    for (std::size_t v = 1; v < firstEdge_.size(); ++v)
        firstEdge_[v] += firstEdge_[v - 1];
}

std::span<const AlgorithmEdge> AlgorithmGraph::outEdges(std::int32_t v) const
{
    const auto first = static_cast<std::size_t>(firstEdge(v));
    const auto last = static_cast<std::size_t>(firstEdge(v + 1));
    return std::span<const AlgorithmEdge>(edges_).subspan(first, last - first);
}

std::int32_t AlgorithmGraph::lightestEdge(std::int32_t u, std::int32_t v) const
{
    std::int32_t best = -1;
    for (std::int32_t e = firstEdge(u); e < firstEdge(u + 1); ++e) {
        if (edge(e).target == v && (best < 0 || edge(e).weight < edge(best).weight))
            best = e;
    }
    return best;
}
