// The steps each algorithm records: replayed to the end, the table holds what networkx finds;
// the run with an observer gives the result the run without one gives; the count of steps is
// the algorithm's own (one per settled vertex, placed vertex, …, with the start and the
// result), also past the limit; and one run checked step by step by hand.

#include "algorithms/flow_steps.h"
#include "algorithms/floyd_warshall_steps.h"
#include "algorithms/graph_cases.h"
#include "algorithms/networkx_answers.h"
#include "algorithms/search_steps.h"
#include "algorithms/shortest_path_steps.h"
#include "algorithms/structure_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {
// A limit no run reaches, so the recorders keep their steps and the tables can be replayed.
constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

// One name per vertex, by index from „v0“ on. The quotation marks belong to the name, as they do
// in goldenNames.
std::vector<std::string> names(std::int32_t n)
{
    std::vector<std::string> out;
    out.reserve(slot(n));
    for (std::int32_t v = 0; v < n; ++v)
        out.push_back("„v" + std::to_string(v) + "“");
    return out;
}

// The state after the last step, every step applied in turn.
StepState lastState(const AlgorithmSteps& steps, const AlgorithmGraph& graph)
{
    // A step holds only the cells and marks it changes, not a whole table, so the final table
    // comes out right only when the steps are applied from the first on, in order.
    StepState state(steps, graph.vertexCount(), graph.edgeCount());
    for (const AlgorithmStep& step : steps.steps)
        state.apply(step);
    return state;
}

// Columns count from 0. In the tables with a row per vertex, column 0 is the vertex's number from
// 1 and column 1 its name, so the results start at column 2.
std::vector<std::string> column(const StepState& state, std::size_t c)
{
    std::vector<std::string> out;
    for (const StepRow& row : state.rows())
        out.push_back(row[c]);
    return out;
}

// The word for a missing value is the caller's, because the tables differ: "nedosiahnuteľný" for
// distances and levels, "∞" in the matrix.
std::vector<std::string> asText(const std::vector<std::optional<std::int64_t>>& values,
                                const std::string& none)
{
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& v : values)
        out.push_back(v ? std::to_string(*v) : none);
    return out;
}

// Every step recorded, and as many as counted.
void expectWhole(const AlgorithmSteps& steps)
{
    // Holds only for runs within the limit; past it the count goes on while the list of steps is
    // empty.
    EXPECT_EQ(steps.count, static_cast<std::int64_t>(steps.steps.size()));
    for (const AlgorithmStep& step : steps.steps)
        EXPECT_FALSE(step.sentence.empty());
}

class StepsVsNetworkx : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(StepsVsNetworkx, shortestPaths_lastTableHoldsTheDistances)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);
    // Dijkstra refuses negative edges, so it is replayed only where networkx has an answer.
    // Bellman-Ford below accepts them and runs for every case.
    if (!networkx.none("dijkstra")) {
        // The order used for every recorder here: build it, pass it to the algorithm, give
        // finish() the result, then take() the steps. The empty second argument of finish() means
        // that no path to a chosen vertex is asked for.
        DijkstraSteps recorder(graph, names(c.vertices), c.start, unlimited);
        const SingleSourcePaths paths = dijkstra(graph, c.start, &recorder);
        recorder.finish(paths, {});
        const AlgorithmSteps steps = recorder.take();
        expectWhole(steps);
        // One step per settled vertex, plus the start and the result; unreachable vertices add
        // none. Five settled vertices make 7 steps.
        EXPECT_EQ(steps.count, static_cast<std::int64_t>(paths.settled.size()) + 2);
        // The distances are checked through the table; the predecessors and the settling order are
        // not, so a second run without a recorder shows that observing changed neither.
        const SingleSourcePaths plain = dijkstra(graph, c.start);
        EXPECT_EQ(paths.predecessor, plain.predecessor);
        EXPECT_EQ(paths.settled, plain.settled);
        EXPECT_EQ(column(lastState(steps, graph), 2),
                  asText(networkx.values("dijkstra"), "nedosiahnuteľný"));
    }
    BellmanFordSteps recorder(graph, names(c.vertices), c.start, unlimited);
    const SingleSourcePaths paths = bellmanFord(graph, c.start, &recorder);
    recorder.finish(paths, {});
    const AlgorithmSteps steps = recorder.take();
    expectWhole(steps);
    EXPECT_EQ(paths.negativeCycle, bellmanFord(graph, c.start).negativeCycle);
    // With a negative cycle there are no distances to compare, so such a case is checked only for
    // complete steps and for the same cycle as the plain run.
    if (!networkx.none("bellman_ford")) {
        EXPECT_EQ(column(lastState(steps, graph), 2),
                  asText(networkx.values("bellman_ford"), "nedosiahnuteľný"));
    }
}

TEST_P(StepsVsNetworkx, floydWarshall_lastTableIsTheMatrix)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    FloydWarshallSteps recorder(graph, names(c.vertices), unlimited);
    const AllPairsPaths all = floydWarshall(graph, &recorder);
    recorder.finish(all);
    const AlgorithmSteps steps = recorder.take();
    expectWhole(steps);
    if (networkxAnswers(c).none("floyd_warshall"))
        return;
    // One step for each vertex, plus the start and the result: 6 vertices make 8 steps. This is
    // not claimed for a negative cycle, which has returned above.
    EXPECT_EQ(steps.count, std::int64_t{c.vertices} + 2);
    const StepState state = lastState(steps, graph);
    std::vector<std::string> cells;
    // The first cell of a row is its heading and is left out. The remaining cells, row after row,
    // give the n * n values in the order of the distance matrix, where i to j stands at i * n + j.
    for (const StepRow& row : state.rows())
        cells.insert(cells.end(), row.begin() + 1, row.end());
    EXPECT_EQ(cells, asText(networkxAnswers(c).values("floyd_warshall"), "∞"));
    EXPECT_EQ(all.distance, floydWarshall(graph).distance);
}

TEST_P(StepsVsNetworkx, searches_lastTablesHoldLevelsAndTimes)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);
    BreadthFirstSteps breadth(graph, names(c.vertices), c.start, unlimited);
    const BreadthFirstResult b = breadthFirst(graph, c.start, &breadth);
    breadth.finish(b);
    const AlgorithmSteps breadthSteps = breadth.take();
    expectWhole(breadthSteps);
    // One step per vertex in the visiting order, so unreached vertices don't count.
    EXPECT_EQ(breadthSteps.count, static_cast<std::int64_t>(b.order.size()) + 2);
    EXPECT_EQ(b.order, breadthFirst(graph, c.start).order);
    // The level is in column 3 here, not in column 2 as the distances are.
    EXPECT_EQ(column(lastState(breadthSteps, graph), 3),
              asText(networkx.values("bfs_level"), "nedosiahnuteľný"));

    DepthFirstSteps depth(graph, names(c.vertices), unlimited);
    const DepthFirstResult d = depthFirst(graph, std::nullopt, &depth);
    depth.finish(d);
    const AlgorithmSteps depthSteps = depth.take();
    expectWhole(depthSteps);
    // A step for each edge examined and each vertex finished, and one for each root.
    const auto roots = std::count(d.parent.begin(), d.parent.end(), noVertex);
    // The search without a start reaches every vertex, so a missing parent can only mean a root.
    // The textbook example of searches_test.cpp, with 8 edges, 6 vertices and 2 roots, would give
    // 8 + 6 + 2 + 2 = 18 steps.
    EXPECT_EQ(depthSteps.count, static_cast<std::int64_t>(d.edges.size()) + c.vertices + roots + 2);
    const StepState state = lastState(depthSteps, graph);
    std::vector<std::int64_t> preorder(slot(c.vertices));
    for (std::int32_t v = 0; v < c.vertices; ++v)
        preorder[slot(v)] = v;
    // Column 2 holds the discovery time as text. It is compared as a number, because as text "10"
    // would come before "9"; std::stoi also throws if a vertex was left without a time.
    std::sort(preorder.begin(), preorder.end(), [&](std::int64_t a, std::int64_t b2) {
        return std::stoi(state.rows()[slot(static_cast<std::int32_t>(a))][2]) <
               std::stoi(state.rows()[slot(static_cast<std::int32_t>(b2))][2]);
    });
    EXPECT_EQ(preorder, networkx.numbers("forest_pre"));
    EXPECT_EQ(d.finished, depthFirst(graph, std::nullopt).finished);
}

TEST_P(StepsVsNetworkx, structures_lastTablesHoldComponentsOrderAndForest)
{
    const GraphCase& c = GetParam();
    const AlgorithmGraph graph = algorithmGraph(c);
    const NetworkxAnswers& networkx = networkxAnswers(c);

    ComponentSteps componentSteps(graph, names(c.vertices), unlimited);
    const Components found = components(graph, &componentSteps);
    componentSteps.finish(found);
    const AlgorithmSteps cs = componentSteps.take();
    expectWhole(cs);
    // One step per strong component, plus the start and the result.
    EXPECT_EQ(cs.count, static_cast<std::int64_t>(found.strong.size()) + 2);
    std::map<std::string, std::vector<std::int32_t>> groups;
    const StepState state = lastState(cs, graph);
    // Column 2 holds the component's number. Vertices are added in rising order, so each group is
    // already sorted within itself.
    for (std::int32_t v = 0; v < c.vertices; ++v)
        groups[state.rows()[slot(v)][2]].push_back(v);
    std::vector<std::vector<std::int32_t>> grouped;
    grouped.reserve(groups.size());
    for (auto& [number, vertices] : groups)
        grouped.push_back(vertices);
    // The map orders its keys as text, "10" before "2", and the numbering need not match that of
    // networkx. Sorting by content compares the groups alone, whatever their numbers are.
    std::sort(grouped.begin(), grouped.end());
    EXPECT_EQ(grouped, networkx.groups("strong"));

    TopologicalSteps topologicalSteps(graph, names(c.vertices), unlimited);
    const TopologicalResult order = topologicalOrder(graph, &topologicalSteps);
    topologicalSteps.finish(order);
    const AlgorithmSteps ts = topologicalSteps.take();
    expectWhole(ts);
    // A graph with a cycle has no topological order; for it only the completeness of the steps is
    // checked.
    if (!networkx.none("topological")) {
        EXPECT_EQ(ts.count, std::int64_t{c.vertices} + 2);
        const StepState placed = lastState(ts, graph);
        std::vector<std::int64_t> byPlace(slot(c.vertices));
        // Column 3 is the vertex's place counted from 1, so place "1" goes to index 0. If two
        // vertices had the same place, one would overwrite the other and the comparison would
        // fail.
        for (std::int32_t v = 0; v < c.vertices; ++v)
            byPlace[slot(std::stoi(placed.rows()[slot(v)][3]) - 1)] = v;
        EXPECT_EQ(byPlace, networkx.numbers("topological"));
    }

    SpanningForestSteps forestSteps(graph, names(c.vertices), unlimited);
    const SpanningForest forest = minimumSpanningForest(graph, &forestSteps);
    forestSteps.finish(forest);
    const AlgorithmSteps fs = forestSteps.take();
    expectWhole(fs);
    std::int64_t weight = 0;
    std::int64_t taken = 0;
    const StepState chosen = lastState(fs, graph);
    // Column 2 is the weight and column 3 the verdict. No row may still say "čaká" (waiting) after
    // the last step, and the rows marked "vzatá" (taken) must add up to the forest's weight and
    // match its number of edges.
    for (const StepRow& row : chosen.rows()) {
        EXPECT_NE(row[3], "čaká");
        if (row[3] == "vzatá") {
            weight += std::stoll(row[2]);
            ++taken;
        }
    }
    EXPECT_EQ(weight, networkx.number("forest_weight"));
    EXPECT_EQ(taken, static_cast<std::int64_t>(forest.edges.size()));
}

TEST_P(StepsVsNetworkx, flow_lastTableCarriesTheMaximumValue)
{
    const GraphCase& c = GetParam();
    // Without a maximum flow from networkx there is no value to compare the last table with.
    if (networkxAnswers(c).none("max_flow"))
        return;
    const AlgorithmGraph graph = algorithmGraph(c);
    FlowSteps recorder(graph, names(c.vertices), c.start, c.sink, unlimited);
    const MaximumFlow flow = maximumFlow(graph, c.start, c.sink, &recorder);
    recorder.finish(flow);
    const AlgorithmSteps steps = recorder.take();
    expectWhole(steps);
    EXPECT_EQ(flow.flow, maximumFlow(graph, c.start, c.sink).flow);
    // Out of the source less into it, by the last table.
    std::int64_t value = 0;
    const StepState last = lastState(steps, graph);
    for (const StepRow& row : last.rows()) {
        // Columns 0 and 1 are the numbers of the edge's source and target counted from 1, hence
        // start + 1, and column 3 is its flow. The two conditions are separate on purpose: a loop
        // at the source is added and subtracted again.
        if (std::stoi(row[0]) == c.start + 1)
            value += std::stoll(row[3]);
        if (std::stoi(row[1]) == c.start + 1)
            value -= std::stoll(row[3]);
    }
    EXPECT_EQ(value, networkxAnswers(c).number("max_flow"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StepsVsNetworkx, ::testing::ValuesIn(graphCases()), CaseName());

// The golden graph of the command's tests: Ábel, Béla, Cyril, Dušan, Ema, Ferko.
const std::vector<ListedEdge> golden = {{0, 1, 2}, {0, 3, 5}, {0, 1, 7}, {1, 2, 3}, {1, 3, 2},
                                        {2, 0, 4}, {2, 4, 0}, {3, 2, 1}, {4, 4, 1}, {5, 4, 2}};
// In the order of the vertex indices in golden: index 0 is „Ábel“, which the tables and sentences
// number 1.
const std::vector<std::string> goldenNames = {"„Ábel“",  "„Béla“", "„Cyril“",
                                              "„Dušan“", "„Ema“",  "„Ferko“"};

// A step's changed cells as (row, column, text), sorted so that the expectations below don't
// depend on the order in which the recorder noted them.
std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> cells(const AlgorithmStep& s)
{
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> out;
    for (const CellChange& c : s.cells)
        out.emplace_back(c.row, c.column, c.text);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(DijkstraStepsByHand, eachStepSaysWhatChangedAndMarksIt)
{
    const AlgorithmGraph graph = algorithmGraph(6, golden);
    // No limit is given here; the constructor's default has to leave room for this run's seven
    // steps.
    DijkstraSteps recorder(graph, goldenNames, 0);
    const SingleSourcePaths paths = dijkstra(graph, 0, &recorder);
    // The path to vertex index 4, „Ema“, is what the last sentence spells out and what gives its
    // edges the Path role.
    recorder.finish(paths, pathTo(paths, 0, 4));
    const AlgorithmSteps steps = recorder.take();
    ASSERT_EQ(steps.steps.size(), 7u); // the start, five settled, the result
    EXPECT_EQ(steps.steps[0].sentence,
              "Začíname vo vrchole 1 „Ábel“: má vzdialenosť 0, ostatné vrcholy zatiaľ ∞.");
    EXPECT_EQ(steps.steps[1].sentence,
              "Ustaľujeme vrchol 1 „Ábel“ so vzdialenosťou 0, najmenšou spomedzi neustálených. "
              "Vrchol 2 „Béla“ dostal vzdialenosť 2 cez 1 „Ábel“. Vrchol 4 „Dušan“ dostal "
              "vzdialenosť 5 cez 1 „Ábel“.");
    using Cells = std::vector<std::tuple<std::int32_t, std::int32_t, std::string>>;
    // Column 2 is the distance, 3 the predecessor's number and 4 the place in the settling order.
    // Ábel is settled first, Béla gets 2 and Dušan 5, both through 1. The parallel edge of weight
    // 7 to Béla is no shorter and changes nothing.
    EXPECT_EQ(cells(steps.steps[1]),
              (Cells{{0, 4, "1"}, {1, 2, "2"}, {1, 3, "1"}, {3, 2, "5"}, {3, 3, "1"}}));
    // Béla's edges shorten the way to Cyril and to Dušan, whose old tree edge goes.
    EXPECT_EQ(cells(steps.steps[2]),
              (Cells{{1, 4, "2"}, {2, 2, "5"}, {2, 3, "2"}, {3, 2, "4"}, {3, 3, "2"}}));
    // A fresh state is moved on step by step, because Current and Examined hold only for the step
    // just applied: the next one turns the settled vertex to Done and its edges to Tree or Plain.
    StepState state(steps, graph.vertexCount(), graph.edgeCount());
    state.apply(steps.steps[0]);
    state.apply(steps.steps[1]);
    EXPECT_EQ(state.vertices()[0].role, VertexRole::Current);
    EXPECT_EQ(state.edges()[0].role, EdgeRole::Examined);
    EXPECT_EQ(state.edges()[1].role, EdgeRole::Examined);
    state.apply(steps.steps[2]);
    EXPECT_EQ(state.vertices()[0].role, VertexRole::Done);
    EXPECT_EQ(state.vertices()[1].role, VertexRole::Current);
    EXPECT_EQ(state.vertices()[3].label, "d=4");
    EXPECT_EQ(state.edges()[0].role, EdgeRole::Tree);
    EXPECT_EQ(state.edges()[1].role, EdgeRole::Plain); // no longer the way to Dušan
    EXPECT_EQ(state.edges()[4].role, EdgeRole::Examined);
    // changed() speaks of the latest step alone: Dušan's distance was just lowered, while Ábel's
    // has stood since the start.
    EXPECT_TRUE(state.changed(3, 2));
    EXPECT_FALSE(state.changed(0, 2));
    // Goes on at index 3, as steps 0 to 2 have been applied above.
    for (std::size_t i = 3; i < steps.steps.size(); ++i)
        state.apply(steps.steps[i]);
    // The length is 2 + 3 + 0 = 5. Ferko is the one vertex of the six left out of the settled
    // ones.
    EXPECT_EQ(steps.steps.back().sentence,
              "Neustálený dosiahnuteľný vrchol už nie je: ustálených vrcholov 5 z 6. Najkratšia "
              "cesta do vrchola 5 „Ema“: 1 „Ábel“ → 2 „Béla“ → 3 „Cyril“ → 5 „Ema“, dĺžka 5.");
    // Ferko has an edge to Ema but none leads to him, so his row ends with no distance,
    // predecessor or place, and the first "∞" has become "nedosiahnuteľný".
    EXPECT_EQ(state.rows()[5], (StepRow{"6", "„Ferko“", "nedosiahnuteľný", "–", "–"}));
    EXPECT_EQ(state.vertices()[5].role, VertexRole::Unreached);
    EXPECT_EQ(state.edges()[6].role, EdgeRole::Path); // Cyril → Ema
}

// Past the limit the steps are only counted: as many as a run without a limit makes.
TEST(StepLimit, countsEveryStepButKeepsNone)
{
    const GraphCase& c = graphCases()[2]; // random30
    const AlgorithmGraph graph = algorithmGraph(c);
    // The same search runs twice. With a limit of 5 it makes more steps than that, and then none
    // are kept, not even the first five; the count must still go past the limit.
    for (const std::int64_t limit : {unlimited, std::int64_t{5}}) {
        DepthFirstSteps recorder(graph, names(c.vertices), limit);
        // The search is an argument of finish(), so it has run to its end, with this recorder
        // observing, before finish() starts.
        recorder.finish(depthFirst(graph, std::nullopt, &recorder));
        const AlgorithmSteps steps = recorder.take();
        EXPECT_GT(steps.count, 5);
        EXPECT_EQ(steps.steps.empty(), limit != unlimited);
        if (limit == unlimited) {
            EXPECT_EQ(steps.count, static_cast<std::int64_t>(steps.steps.size()));
        }
    }
    // This matrix run makes 32 steps, one for each of 30 vertices plus the start and the result. A
    // limit of 31 is one too few, so only the last step passes it, and that step must be counted
    // too.
    FloydWarshallSteps matrix(graph, names(c.vertices), 31);
    matrix.finish(floydWarshall(graph, &matrix));
    EXPECT_EQ(matrix.take().count, 32);
}
} // namespace
