// Breadth-first and depth-first search against networkx, which follows each vertex's edges
// in the order they were added as ours do; the depth-first times against their own rules and
// the textbook's example.

#include "algorithms/graph_cases.h"
#include "algorithms/networkx_answers.h"
#include "algorithms/searches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
std::vector<std::int64_t> widened(const std::vector<std::int32_t>& values)
{
    return {values.begin(), values.end()};
}

// The vertices a search reached, ordered by the given times.
std::vector<std::int64_t> byTime(const std::vector<std::int32_t>& times)
{
    std::vector<std::int64_t> vertices;
    for (std::size_t v = 0; v < times.size(); ++v) {
        if (times[v] > 0)
            vertices.push_back(static_cast<std::int64_t>(v));
    }
    std::sort(vertices.begin(), vertices.end(), [&](std::int64_t a, std::int64_t b) {
        return times[static_cast<std::size_t>(a)] < times[static_cast<std::size_t>(b)];
    });
    return vertices;
}

// The times and kinds agree with each other: the reached vertices' times are 1 to 2k once
// each, a child's interval lies in its parent's, every edge out of a reached vertex is examined
// once in its source's list order, and each kind is what the times say.
void expectConsistent(const AlgorithmGraph& graph, const DepthFirstResult& r)
{
    std::vector<std::int32_t> times;
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        const std::size_t i = slot(v);
        if (r.discovered[i] == 0) {
            EXPECT_EQ(r.finished[i], 0) << v;
            EXPECT_EQ(r.parent[i], noVertex) << v;
            continue;
        }
        times.push_back(r.discovered[i]);
        times.push_back(r.finished[i]);
        EXPECT_LT(r.discovered[i], r.finished[i]) << v;
        if (const std::int32_t p = r.parent[i]; p != noVertex) {
            EXPECT_LT(r.discovered[slot(p)], r.discovered[i]) << v;
            EXPECT_LT(r.finished[i], r.finished[slot(p)]) << v;
        }
    }
    std::sort(times.begin(), times.end());
    for (std::size_t t = 0; t < times.size(); ++t)
        ASSERT_EQ(times[t], static_cast<std::int32_t>(t) + 1);

    std::vector<std::int32_t> expectedEdges;
    for (std::int32_t e = 0; e < graph.edgeCount(); ++e) {
        if (r.discovered[slot(graph.edge(e).source)] > 0)
            expectedEdges.push_back(e);
    }
    std::vector<std::int32_t> examined;
    std::map<std::int32_t, std::int32_t> lastOfSource;
    std::vector<int> treeEdgesInto(slot(graph.vertexCount()), 0);
    for (const ClassifiedEdge& c : r.edges) {
        examined.push_back(c.edge);
        const AlgorithmEdge& e = graph.edge(c.edge);
        const auto [last, first] = lastOfSource.try_emplace(e.source, c.edge);
        EXPECT_TRUE(first || last->second < c.edge) << "edge " << c.edge << " out of list order";
        last->second = c.edge;
        const std::int32_t du = r.discovered[slot(e.source)];
        const std::int32_t fu = r.finished[slot(e.source)];
        const std::int32_t dv = r.discovered[slot(e.target)];
        const std::int32_t fv = r.finished[slot(e.target)];
        switch (c.kind) {
        case EdgeKind::Tree:
            ++treeEdgesInto[slot(e.target)];
            EXPECT_EQ(r.parent[slot(e.target)], e.source) << "tree edge " << c.edge;
            break;
        case EdgeKind::Back: // to an ancestor or itself
            EXPECT_TRUE(dv <= du && fu <= fv) << "back edge " << c.edge;
            break;
        case EdgeKind::Forward: // to a descendant reached another way
            EXPECT_TRUE(du < dv && fv < fu) << "forward edge " << c.edge;
            break;
        case EdgeKind::Cross: // to a vertex finished before this one was found
            EXPECT_LT(fv, du) << "cross edge " << c.edge;
            break;
        }
    }
    std::sort(examined.begin(), examined.end());
    EXPECT_EQ(examined, expectedEdges);
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        const bool child = r.parent[slot(v)] != noVertex;
        EXPECT_EQ(treeEdgesInto[slot(v)], child ? 1 : 0) << v;
    }
}

class SearchesVsNetworkx : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(SearchesVsNetworkx, breadthFirst_sameLevelsOrderAndParents)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);
    const BreadthFirstResult r = breadthFirst(graph, c.start);

    std::vector<std::optional<std::int64_t>> levels;
    for (const std::int32_t level : r.level)
        levels.push_back(level < 0 ? std::nullopt : std::optional<std::int64_t>(level));
    EXPECT_EQ(levels, networkx.values("bfs_level"));
    EXPECT_EQ(widened(r.order), networkx.numbers("bfs_order"));
    EXPECT_EQ(widened(r.parent), networkx.numbers("bfs_parent"));
    for (std::int32_t v = 0; v < graph.vertexCount(); ++v) {
        const std::int32_t p = r.parent[slot(v)];
        if (p == noVertex)
            continue;
        EXPECT_EQ(r.level[slot(p)] + 1, r.level[slot(v)]) << v;
        const auto out = graph.outEdges(p);
        EXPECT_TRUE(std::any_of(out.begin(), out.end(),
                                [&](const AlgorithmEdge& e) { return e.target == v; }))
            << "no edge from the parent of " << v;
    }
}

TEST_P(SearchesVsNetworkx, depthFirstFromStart_samePreorderAndPostorder)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const DepthFirstResult r = depthFirst(graph, c.start);
    EXPECT_EQ(byTime(r.discovered), networkxAnswers(c).numbers("dfs_pre"));
    EXPECT_EQ(byTime(r.finished), networkxAnswers(c).numbers("dfs_post"));
    expectConsistent(graph, r);
}

TEST_P(SearchesVsNetworkx, depthFirstForest_samePreorderAndPostorder)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const DepthFirstResult r = depthFirst(graph, std::nullopt);
    EXPECT_EQ(byTime(r.discovered), networkxAnswers(c).numbers("forest_pre"));
    EXPECT_EQ(byTime(r.finished), networkxAnswers(c).numbers("forest_post"));
    expectConsistent(graph, r);
}

INSTANTIATE_TEST_SUITE_P(Graphs, SearchesVsNetworkx, ::testing::ValuesIn(graphCases()), CaseName());

// The textbook's example of six vertices u, v, w, x, y, z, with its times and kinds.
TEST(DepthFirst, textbookExample_timesAndKinds)
{
    enum : std::int32_t { u, v, w, x, y, z };
    const AlgorithmGraph graph = algorithmGraph(
        6,
        {{u, v, 1}, {u, x, 1}, {v, y, 1}, {w, y, 1}, {w, z, 1}, {x, v, 1}, {y, x, 1}, {z, z, 1}});
    const DepthFirstResult r = depthFirst(graph, std::nullopt);
    EXPECT_EQ(r.discovered, (std::vector<std::int32_t>{1, 2, 9, 4, 3, 10}));
    EXPECT_EQ(r.finished, (std::vector<std::int32_t>{8, 7, 12, 5, 6, 11}));
    EXPECT_EQ(r.parent, (std::vector<std::int32_t>{noVertex, u, noVertex, y, v, w}));
    // Edge numbers in file order: u->v 0, u->x 1, v->y 2, w->y 3, w->z 4, x->v 5, y->x 6,
    // z->z 7.
    using K = EdgeKind;
    const std::vector<std::pair<std::int32_t, EdgeKind>> expected = {
        {0, K::Tree},    {2, K::Tree},  {6, K::Tree}, {5, K::Back},
        {1, K::Forward}, {3, K::Cross}, {4, K::Tree}, {7, K::Back}};
    ASSERT_EQ(r.edges.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.edges[i].edge, expected[i].first) << i;
        EXPECT_EQ(r.edges[i].kind, expected[i].second) << i;
    }
}
} // namespace
