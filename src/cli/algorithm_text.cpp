// The results of spusti as text: a heading naming the algorithm, the graph's file and the
// start, then a table of the vertices or edges and the lines that sum it up.

#include "algorithms/search_steps.h"
#include "cli/algorithm_run.h"
#include "cli/printable_name.h"
#include "cli/text_table.h"
#include "qtplatform/file_system.h"

#include <QString>

#include <functional>
#include <type_traits>

namespace {
using Align = TextTable::Align;

const std::string none = "–";
const std::string unreachable = "nedosiahnuteľný";

std::string number(std::int64_t n)
{
    return std::to_string(n);
}

// Turns an index from 0 into a position from 1: 0 gives "1", and -1, used for no vertex, gives the
// dash.
std::string position(std::int32_t index)
{
    return index < 0 ? none : std::to_string(index + 1);
}

// The separator goes between the vertices and not after the last one; an empty list gives an empty
// string.
std::string vertexList(const AlgorithmRun& run, const std::vector<std::int32_t>& vertices,
                       const char* separator)
{
    std::string out;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0)
            out += separator;
        out += vertexInSentence(run, vertices[i]);
    }
    return out;
}

} // namespace

std::string algorithmHeading(const AlgorithmRun& run)
{
    std::string out = declarationOf(run.algorithm).title.toStdString();
    // The start is named for whatever algorithm has one, but the sink just for the maximum flow.
    // With other algorithms --do is left to pathText, below the table.
    if (run.from)
        out += (run.algorithm == Algorithm::MaximumFlow ? " zo zdroja " : " z vrchola ") +
               vertexInSentence(run, *run.from);
    if (run.to && run.algorithm == Algorithm::MaximumFlow)
        out += " do stoku " + vertexInSentence(run, *run.to);
    return out + " v grafe zo súboru „" + visibleText(toNativeText(run.file)) + "“\n";
}

namespace {

// A table of every vertex: its position, its name and the algorithm's columns.
template <class Cells>
std::string vertexTable(const AlgorithmRun& run, std::vector<TextTable::Column> columns,
                        Cells cells)
{
    // The two shared columns go in front of the caller's, so cells(v) has to return one string for
    // each of the caller's columns, in their order.
    columns.insert(columns.begin(), {{"vrchol", Align::Right}, {"názov", Align::Left}});
    TextTable table(std::move(columns));
    for (std::int32_t v = 0; v < run.graph.vertexCount(); ++v) {
        std::vector<std::string> row = {std::to_string(v + 1),
                                        printableName(run.names[static_cast<std::size_t>(v)])};
        // The vector returned by cells(v) is a temporary that lives until the loop ends, so its
        // strings can be moved into the row.
        for (std::string& c : cells(v))
            row.push_back(std::move(c));
        table.addRow(std::move(row));
    }
    std::string out;
    table.appendTo(out);
    return out;
}

std::string breadthFirstText(const AlgorithmRun& run, const BreadthFirstResult& r)
{
    // Inverts the order of visits, so that the table can look a vertex up: the order 2, 0, 1 gives
    // visit[2] = 0, visit[0] = 1 and visit[1] = 2. A vertex not visited keeps -1.
    std::vector<std::int32_t> visit(r.level.size(), -1);
    for (std::size_t i = 0; i < r.order.size(); ++i)
        visit[static_cast<std::size_t>(r.order[i])] = static_cast<std::int32_t>(i);
    std::string out = vertexTable(
        run, {{"návšteva", Align::Right}, {"úroveň", Align::Right}, {"rodič", Align::Right}},
        [&](std::int32_t v) -> std::vector<std::string> {
            const auto i = static_cast<std::size_t>(v);
            // Unreached vertices leave here, before visit[i] + 1 would turn their -1 into a visit
            // number 0.
            if (r.level[i] < 0)
                return {none, unreachable, none};
            return {std::to_string(visit[i] + 1), std::to_string(r.level[i]),
                    position(r.parent[i])};
        });
    // The order holds the visited vertices alone, so its length is their count.
    out += "Navštívených vrcholov: " + std::to_string(r.order.size()) + " z " +
           std::to_string(run.graph.vertexCount()) + "\n";
    return out;
}

std::string depthFirstText(const AlgorithmRun& run, const DepthFirstResult& r)
{
    std::string out = vertexTable(
        run, {{"objavenie", Align::Right}, {"dokončenie", Align::Right}, {"rodič", Align::Right}},
        [&](std::int32_t v) -> std::vector<std::string> {
            const auto i = static_cast<std::size_t>(v);
            // Discovery time 0 marks a vertex never discovered, the same test as in the picture.
            // Both branches return three cells, to match the three columns above.
            if (r.discovered[i] == 0)
                return {unreachable, none, none};
            return {std::to_string(r.discovered[i]), std::to_string(r.finished[i]),
                    position(r.parent[i])};
        });
    out += "\nHrany v poradí, v akom ich prehľadávanie skúmalo:\n";
    TextTable edges({{"z", Align::Right},
                     {"do", Align::Right},
                     {"ohodnotenie", Align::Right},
                     {"druh", Align::Left}});
    // The second table keeps the order of r.edges. Each entry holds an edge's index and kind, and
    // the ends and the weight come from the graph.
    for (const ClassifiedEdge& c : r.edges) {
        const AlgorithmEdge& e = run.graph.edge(c.edge);
        edges.addRow({std::to_string(e.source + 1), std::to_string(e.target + 1), number(e.weight),
                      edgeKindName(c.kind)});
    }
    edges.appendTo(out);
    return out;
}

std::string distance(const std::optional<std::int64_t>& d)
{
    return d ? number(*d) : unreachable;
}

// The sentence about --do that ends the tables of Dijkstra and Bellman-Ford. Without --do it is
// empty, so both callers append it without a test.
std::string pathText(const AlgorithmRun& run, const SingleSourcePaths& r)
{
    if (!run.to)
        return {};
    const auto target = static_cast<std::size_t>(*run.to);
    // An unreachable target has no distance; this must be settled first, because the last line
    // reads the distance and the path.
    if (!r.distance[target])
        return "Do vrchola " + vertexInSentence(run, *run.to) + " cesta nevedie.\n";
    return "Najkratšia cesta do vrchola " + vertexInSentence(run, *run.to) + ": " +
           vertexList(run, run.path, " → ") + ", dĺžka " + number(*r.distance[target]) + "\n";
}

std::string dijkstraText(const AlgorithmRun& run, const SingleSourcePaths& r)
{
    // Inverts the list of settled vertices as breadthFirstText does with its visits: settled 3, 0
    // puts "1" in the row of index 3 and "2" in the row of index 0. The -1 of a vertex never
    // settled becomes a dash in position().
    std::vector<std::int32_t> settled(r.distance.size(), -1);
    for (std::size_t i = 0; i < r.settled.size(); ++i)
        settled[static_cast<std::size_t>(r.settled[i])] = static_cast<std::int32_t>(i);
    std::string out = vertexTable(
        run,
        {{"vzdialenosť", Align::Right},
         {"predchodca", Align::Right},
         {"poradie ustálenia", Align::Right}},
        [&](std::int32_t v) -> std::vector<std::string> {
            const auto i = static_cast<std::size_t>(v);
            return {distance(r.distance[i]), position(r.predecessor[i]), position(settled[i])};
        });
    return out + pathText(run, r);
}

// Declared ahead because bellmanFordText uses it before its definition.
std::int64_t cycleWeight(const AlgorithmRun& run, const std::vector<std::int32_t>& cycle);

std::string bellmanFordText(const AlgorithmRun& run, const SingleSourcePaths& r)
{
    // A negative cycle replaces the whole table and the path, since the distances would not be
    // shortest ones. run.from must be set here.
    if (!r.negativeCycle.empty()) {
        // The first vertex is repeated so that the sentence shows the cycle closed: indices 1, 4
        // read as 2 → 5 → 2. cycleWeight gets the open list instead, because it closes the cycle
        // itself and would otherwise look for an extra edge 1->1.
        std::vector<std::int32_t> closed = r.negativeCycle;
        closed.push_back(closed.front());
        return "Z vrchola " + vertexInSentence(run, *run.from) +
               " sa dá dôjsť do záporného cyklu " + vertexList(run, closed, " → ") +
               " (súčet ohodnotení " + number(cycleWeight(run, r.negativeCycle)) +
               "): najkratšie cesty z neho preto neexistujú.\n";
    }
    std::string out =
        vertexTable(run, {{"vzdialenosť", Align::Right}, {"predchodca", Align::Right}},
                    [&](std::int32_t v) -> std::vector<std::string> {
                        const auto i = static_cast<std::size_t>(v);
                        return {distance(r.distance[i]), position(r.predecessor[i])};
                    });
    return out + "Záporný cyklus dosiahnuteľný zo začiatku: žiadny\n" + pathText(run, r);
}

// Adds up the lightest edge between each two neighbours, the last and the first included. Every
// such pair must be joined by an edge. For the vertices a, b, c the sum is a->b, b->c, c->a.
std::int64_t cycleWeight(const AlgorithmRun& run, const std::vector<std::int32_t>& cycle)
{
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i)
        sum +=
            run.graph.edge(run.graph.lightestEdge(cycle[i], cycle[(i + 1) % cycle.size()])).weight;
    return sum;
}

// Lays out an n by n matrix stored row by row. The cell function gets the flat index, so that
// distances and successors share this layout: for n = 3, row i = 2 and column j = 1 (both from 0)
// it is 2 * 3 + 1 = 7.
std::string matrix(const AllPairsPaths& r, const std::function<std::string(std::size_t)>& cell)
{
    std::vector<TextTable::Column> columns = {{"z \\ do", Align::Right}};
    for (std::int32_t j = 0; j < r.n; ++j)
        columns.push_back({std::to_string(j + 1), Align::Right});
    TextTable table(std::move(columns));
    for (std::int32_t i = 0; i < r.n; ++i) {
        std::vector<std::string> row = {std::to_string(i + 1)};
        for (std::int32_t j = 0; j < r.n; ++j)
            row.push_back(cell(static_cast<std::size_t>(i) * static_cast<std::size_t>(r.n) +
                               static_cast<std::size_t>(j)));
        table.addRow(std::move(row));
    }
    std::string out;
    table.appendTo(out);
    return out;
}

std::string floydWarshallText(const AlgorithmRun& run, const AllPairsPaths& r)
{
    std::string out;
    // The warning comes first and both matrices still follow it, showing the state in which the
    // computation stopped.
    if (r.negativeCycle)
        out += "Graf má záporný cyklus: matica nižšie nie je maticou najkratších ciest, výpočet "
               "sa zastavil pri prvom vrchole na zápornom cykle.\n";
    // The matrices head their rows and columns with positions alone, so this list is where a
    // reader finds the names.
    out += "Vrcholy:\n";
    for (std::int32_t v = 0; v < run.graph.vertexCount(); ++v)
        out += "  " + vertexInSentence(run, v) + "\n";
    out += "\nMatica vzdialeností (riadok z, stĺpec do; ∞: nedosiahnuteľný):\n";
    // A missing distance shows as ∞, so it cannot be taken for a distance of 0.
    out += matrix(r, [&](std::size_t k) { return r.distance[k] ? number(*r.distance[k]) : "∞"; });
    out += "\nMatica nasledovníkov (vrchol za vrcholom z na najkratšej ceste do vrchola do; –: "
           "žiadny):\n";
    out += matrix(r, [&](std::size_t k) { return position(r.successor[k]); });
    return out;
}

std::string componentsText(const AlgorithmRun& run, const Components& r)
{
    std::string out = "Silne súvislé komponenty: " + std::to_string(r.strong.size()) + "\n";
    // The number in front of a component is the one in its picture label: the first is 1 here and
    // K1 there.
    for (std::size_t i = 0; i < r.strong.size(); ++i)
        out += "  " + std::to_string(i + 1) + ": " + vertexList(run, r.strong[i], ", ") + "\n";
    out += "Slabo súvislé komponenty: " + std::to_string(r.weakCount) + "\n";
    return out;
}

std::string topologicalText(const AlgorithmRun& run, const TopologicalResult& r)
{
    // Either a cycle or an order is shown. The first vertex is added again at the end so that the
    // cycle reads as closed.
    if (!r.cycle.empty()) {
        std::vector<std::int32_t> closed = r.cycle;
        closed.push_back(closed.front());
        return "Topologické usporiadanie neexistuje, graf má cyklus: " +
               vertexList(run, closed, " → ") + "\n";
    }
    TextTable table({{"poradie", Align::Right}, {"vrchol", Align::Right}, {"názov", Align::Left}});
    // The row number is the place in the order, while the second column is the vertex's position
    // in the graph; the two are independent.
    for (std::size_t i = 0; i < r.order.size(); ++i)
        table.addRow({std::to_string(i + 1), std::to_string(r.order[i] + 1),
                      printableName(run.names[static_cast<std::size_t>(r.order[i])])});
    std::string out;
    table.appendTo(out);
    return out;
}

std::string spanningForestText(const AlgorithmRun& run, const SpanningForest& r)
{
    TextTable table({{"z", Align::Right}, {"do", Align::Right}, {"ohodnotenie", Align::Right}});
    // The rows keep the order of r.edges, which the heading below promises to be the order of
    // choosing.
    for (const std::int32_t e : r.edges) {
        const AlgorithmEdge& edge = run.graph.edge(e);
        table.addRow({std::to_string(edge.source + 1), std::to_string(edge.target + 1),
                      number(edge.weight)});
    }
    std::string out = "Hrany kostry v poradí, v akom ich algoritmus vybral:\n";
    table.appendTo(out);
    // Each edge of a forest joins two trees into one, so the trees are the vertices less the
    // edges: 7 vertices and 5 edges leave 2 trees. An isolated vertex counts as a tree. This holds
    // as long as the edges contain no cycle.
    const std::size_t trees = static_cast<std::size_t>(run.graph.vertexCount()) - r.edges.size();
    out += "Hrán: " + std::to_string(r.edges.size()) + ", stromov: " + std::to_string(trees) +
           ", súčet ohodnotení: " + number(r.weight) + "\n";
    return out;
}

std::string maximumFlowText(const AlgorithmRun& run, const MaximumFlow& r)
{
    std::string out = "Hodnota maximálneho toku: " + number(r.value) + "\n\nTok po hranách:\n";
    TextTable flows({{"z", Align::Right},
                     {"do", Align::Right},
                     {"kapacita", Align::Right},
                     {"tok", Align::Right}});
    for (std::int32_t e = 0; e < run.graph.edgeCount(); ++e) {
        const std::int64_t f = r.flow[static_cast<std::size_t>(e)];
        // Edges that carry nothing are left out of the table, so it can be shorter than the
        // graph's list of edges.
        if (f == 0)
            continue;
        const AlgorithmEdge& edge = run.graph.edge(e);
        flows.addRow({std::to_string(edge.source + 1), std::to_string(edge.target + 1),
                      number(edge.weight), number(f)});
    }
    flows.appendTo(out);
    out += "\nMinimálny rez, strana zdroja: " + vertexList(run, r.sourceSide, ", ") +
           "\nHrany rezu:\n";
    // The cut needs no column for the flow: by the max-flow min-cut theorem the edges of a minimum
    // cut are full, and their capacities add up to the value in the first line.
    TextTable cut({{"z", Align::Right}, {"do", Align::Right}, {"kapacita", Align::Right}});
    for (const std::int32_t e : r.cutEdges) {
        const AlgorithmEdge& edge = run.graph.edge(e);
        cut.addRow({std::to_string(edge.source + 1), std::to_string(edge.target + 1),
                    number(edge.weight)});
    }
    cut.appendTo(out);
    return out;
}
} // namespace

// The index must be that of a real vertex: unlike position(), this has no dash for -1 and reads
// the name straight away.
std::string vertexInSentence(const AlgorithmRun& run, std::int32_t index)
{
    return std::to_string(index + 1) + " " +
           printableName(run.names[static_cast<std::size_t>(index)]);
}

std::string algorithmText(const AlgorithmRun& run)
{
    std::string out = algorithmHeading(run);
    // The result's type chooses the text at compile time, so each branch is compiled just for its
    // own type. The last else takes whatever is left, today MaximumFlow; a new kind of result
    // needs its own branch before it. Dijkstra and Bellman-Ford share one type, so there
    // run.algorithm decides at run time.
    std::visit(
        [&](const auto& r) {
            using Result = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<Result, BreadthFirstResult>)
                out += breadthFirstText(run, r);
            else if constexpr (std::is_same_v<Result, DepthFirstResult>)
                out += depthFirstText(run, r);
            else if constexpr (std::is_same_v<Result, SingleSourcePaths>)
                out += run.algorithm == Algorithm::Dijkstra ? dijkstraText(run, r)
                                                            : bellmanFordText(run, r);
            else if constexpr (std::is_same_v<Result, AllPairsPaths>)
                out += floydWarshallText(run, r);
            else if constexpr (std::is_same_v<Result, Components>)
                out += componentsText(run, r);
            else if constexpr (std::is_same_v<Result, TopologicalResult>)
                out += topologicalText(run, r);
            else if constexpr (std::is_same_v<Result, SpanningForest>)
                out += spanningForestText(run, r);
            else
                out += maximumFlowText(run, r);
        },
        run.result);
    return out;
}
