#include "algorithms/graph_cases.h"

#include "support/graph_scenes.h"
#include "support/null_canvas.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

void PrintTo(const GraphCase& graphCase, std::ostream* out)
{
    *out << graphCase.name;
}

AlgorithmGraph algorithmGraph(std::int32_t vertices, const std::vector<ListedEdge>& edges)
{
    TGraf graph(nullptr);
    for (std::int32_t v = 0; v < vertices; ++v)
        graph.PridajVrchol("v" + std::to_string(v), 0, 0);
    std::vector<TVrchol*> byNumber; // DajVrchol walks the list: too slow for long paths
    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        byNumber.push_back(v);
    for (const ListedEdge& e : edges)
        graph.PridajHranu(byNumber[slot(e.source)], byNumber[slot(e.target)], e.weight);
    return AlgorithmGraph(graph);
}

AlgorithmGraph algorithmGraph(const GraphCase& graphCase)
{
    return algorithmGraph(graphCase.vertices, graphCase.edges);
}

namespace {
// What a generator made, as a case: the edges in file order, from the first vertex to the
// last; the edges `keep` refuses are left out and `reweigh` gives the weights.
GraphCase generated(std::string name, const TGraf& graph,
                    const std::function<bool(const ListedEdge&)>& keep,
                    const std::function<std::int32_t(std::int32_t)>& reweigh)
{
    GraphCase c{std::move(name), graph.PocetVrcholov, {}, 0, graph.PocetVrcholov - 1};
    graph.PreKazduHranu([&](std::int32_t s, std::int32_t t, std::int32_t w) {
        const ListedEdge e{s - 1, t - 1, reweigh(w)};
        if (keep(e))
            c.edges.push_back(e);
    });
    return c;
}

bool everyEdge(const ListedEdge& /*edge*/)
{
    return true;
}

std::int32_t sameWeight(std::int32_t weight)
{
    return weight;
}

// The generator's weights are 1 to 9: less 5, about half are negative.
std::int32_t partlyNegative(std::int32_t weight)
{
    return weight - 5;
}

bool forward(const ListedEdge& e)
{
    return e.source < e.target;
}

std::vector<GraphCase> makeCases()
{
    NullCanvas canvas;
    std::vector<GraphCase> cases = {
        generated("random5", *randomGraph(&canvas, 5, 3), everyEdge, sameWeight),
        generated("random12", *randomGraph(&canvas, 12, 1), everyEdge, sameWeight),
        generated("random30", *randomGraph(&canvas, 30, 7), everyEdge, sameWeight),
        // Weights 0 to 9, every edge both ways.
        generated("grid4", *gridGraph(&canvas, 4, 2), everyEdge, sameWeight),
        generated("grid6", *gridGraph(&canvas, 6, 11), everyEdge, sameWeight),
        generated("randomNegative15", *randomGraph(&canvas, 15, 5), everyEdge, partlyNegative),
        generated("randomDag25", *randomGraph(&canvas, 25, 4), forward, sameWeight),
        generated("randomNegativeDag20", *randomGraph(&canvas, 20, 9), forward, partlyNegative),
        {"loopsAndParallels",
         5,
         {{0, 1, 4},
          {0, 1, 2},
          {0, 0, 3},
          {1, 2, 1},
          {1, 2, 1},
          {2, 0, 0},
          {2, 2, 0},
          {2, 3, 7},
          {3, 4, 2},
          {3, 4, 5},
          {4, 3, 1},
          {4, 4, 9}},
         0,
         4},
        {"negativeWeightsNoCycle",
         6,
         {{0, 1, 5}, {0, 2, 2}, {2, 1, -4}, {1, 3, 1}, {2, 3, 6}, {3, 4, -2}, {4, 5, 3}, {2, 5, 0}},
         0,
         5},
        {"negativeCycleReachable",
         5,
         {{0, 1, 1}, {1, 2, 2}, {2, 3, -2}, {3, 1, -1}, {3, 4, 1}, {4, 0, 3}},
         0,
         4},
        {"negativeCycleUnreachable",
         6,
         {{0, 1, 2}, {1, 2, 3}, {0, 2, 4}, {3, 4, -1}, {4, 5, -1}, {5, 3, 1}, {4, 1, 1}},
         0,
         2},
        {"negativeLoopReachable", 3, {{0, 1, 2}, {1, 1, -1}, {1, 2, 1}}, 0, 2},
        {"negativeLoopUnreachable", 3, {{0, 1, 1}, {2, 2, -3}, {2, 0, 1}}, 0, 1},
        // An isolated vertex, a strong triangle, a weak triangle, a pair; the start reaches one
        // vertex.
        {"severalComponents",
         9,
         {{0, 1, 3}, {1, 2, 1}, {2, 0, 1}, {3, 4, 2}, {5, 4, 2}, {5, 3, 7}, {7, 6, 1}},
         3,
         4},
        {"startReachesNothing", 4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}}, 3, 0},
        // Every weight 1: equal distances, equal paths and equal spanning trees abound.
        {"tiesEverywhere",
         7,
         {{0, 2, 1},
          {0, 1, 1},
          {1, 3, 1},
          {1, 4, 1},
          {1, 5, 1},
          {2, 3, 1},
          {2, 5, 1},
          {3, 4, 1},
          {4, 6, 1},
          {5, 6, 1},
          {6, 0, 1}},
         0,
         6},
        // The shortest way 0-1-3-6 takes 1->3, which 2 needs: only sending it back along
        // 3->1 lets 1 send through 4 and 5 instead.
        {"flowUndoneAlongReverseArc",
         7,
         {{0, 1, 1}, {0, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 3, 1}, {3, 6, 1}, {4, 5, 1}, {5, 6, 1}},
         0,
         6},
        {"zeroWeightCycle", 4, {{0, 1, 0}, {1, 2, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, 0, 3},
        {"singleVertex", 1, {}, 0, 0},
        {"singleVertexLoop", 1, {{0, 0, 5}}, 0, 0},
    };
    return cases;
}
} // namespace

const std::vector<GraphCase>& graphCases()
{
    static const std::vector<GraphCase> cases = makeCases();
    return cases;
}
