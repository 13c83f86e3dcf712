/*
 * Carries one algorithm command from the parsed line to the printed result. An AlgorithmRun
 * collects the graph, the vertex names and the chosen ends; compute() adds the result and perhaps
 * a path, and the picture, the steps and the printed report are then made from it. Problems with
 * the input leave as FileError or UsageError, before the result is printed.
 */
#include "cli/algorithm_command.h"

#include "cli/algorithm_run.h"
#include "cli/console.h"
#include "cli/draw_command.h"
#include "cli/exit_codes.h"
#include "cli/graph_files.h"
#include "cli/step_output.h"
#include "cli/step_recording.h"
#include "cli/vertex_choice.h"
#include "qtplatform/file_system.h"

namespace {
// "hrana z vrchola 2 „B“ do vrchola 3 „C“ s ohodnotením -4"
std::string edgeName(const AlgorithmRun& run, std::int32_t e)
{
    // Here e is an edge index in run.graph, which is what the two negative-value errors carry.
    const AlgorithmEdge& edge = run.graph.edge(e);
    return "hrana z vrchola " + vertexInSentence(run, edge.source) + " do vrchola " +
           vertexInSentence(run, edge.target) + " s ohodnotením " + std::to_string(edge.weight);
}

void compute(AlgorithmRun& run, StepObserver* observer)
{
    // Each case stores its own result type in the variant, and the readers choose their output by
    // that type. A null observer means that no steps are recorded.
    const AlgorithmGraph& g = run.graph;
    switch (run.algorithm) {
    case Algorithm::BreadthFirst:
        // Dereferenced without a test, because the catalogue marks --od as required for this
        // algorithm.
        run.result = breadthFirst(g, *run.from, observer);
        break;
    case Algorithm::DepthFirst:
        // Passes the optional itself: when it is empty, the search starts from all vertices in
        // turn.
        run.result = depthFirst(g, run.from, observer);
        break;
    case Algorithm::Dijkstra:
        // The error knows only the edge's index. It is translated here, where the run can supply
        // the vertex names for the message.
        try {
            run.result = dijkstra(g, *run.from, observer);
        } catch (const NegativeWeightError& e) {
            throw FileError("Dijkstrov algoritmus potrebuje nezáporné ohodnotenia, no " +
                            edgeName(run, e.edge) +
                            " je záporná. Záporné ohodnotenia zvládne algoritmus bellman-ford.");
        }
        break;
    case Algorithm::BellmanFord:
        run.result = bellmanFord(g, *run.from, observer);
        break;
    case Algorithm::FloydWarshall:
        // Tested before the call because the matrices grow with the square of the count: at 2000
        // vertices each has 4,000,000 cells.
        if (g.vertexCount() > floydWarshallLargestGraph)
            throw FileError("Floydov-Warshallov algoritmus počíta maticu všetkých dvojíc vrcholov: "
                            "zvládne najviac " +
                            std::to_string(floydWarshallLargestGraph) + " vrcholov, graf ich má " +
                            std::to_string(g.vertexCount()) + ".");
        run.result = floydWarshall(g, observer);
        break;
    case Algorithm::Components:
        run.result = components(g, observer);
        break;
    case Algorithm::Topological:
        run.result = topologicalOrder(g, observer);
        break;
    case Algorithm::SpanningForest:
        run.result = minimumSpanningForest(g, observer);
        break;
    case Algorithm::MaximumFlow:
        try {
            run.result = maximumFlow(g, *run.from, *run.to, observer);
        } catch (const NegativeCapacityError& e) {
            throw FileError("Ohodnotenia sú pri toku kapacity a tie nesmú byť záporné, no " +
                            edgeName(run, e.edge) + " je záporná.");
        }
        break;
    }
    // Maximum flow has a target too, but its result holds no paths, and std::get would throw on
    // it, hence the test of the algorithm.
    if (run.to &&
        (run.algorithm == Algorithm::Dijkstra || run.algorithm == Algorithm::BellmanFord)) {
        const auto& paths = std::get<SingleSourcePaths>(run.result);
        // With a negative cycle there is no shortest path to follow, so run.path stays empty.
        if (paths.negativeCycle.empty())
            run.path = pathTo(paths, *run.from, *run.to);
    }
}
} // namespace

void algorithmCommand(const CommandLine& line)
{
    // The picture's format is known before the graph is read.
    if (!line.picture.isEmpty())
        checkPictureName(line.picture);
    // Checked this early so that a bad name fails before any computing.
    if (!line.steps.isEmpty())
        checkStepsName(line.steps);
    const std::unique_ptr<TGraf> graph = openGraph(
        line.files[0], nullptr, fittedInto(line.fitPositions, line.surfaceSize, line.withoutNames));
    // Stops here because no start vertex could be chosen in an empty graph.
    if (graph->PocetVrcholov == 0)
        throw FileError(
            toNativeText(QStringLiteral("Graf zo súboru „%1“ nemá žiadne vrcholy: algoritmus %2 "
                                        "nemá na čom bežať.")
                             .arg(line.files[0], line.algorithm)));
    const AlgorithmGraph algorithmGraph(*graph);
    // The lookup result is dereferenced directly, so line.algorithm must already be a name from
    // the catalogue.
    AlgorithmRun run{findAlgorithm(line.algorithm)->algorithm,
                     line.files[0],
                     {},
                     algorithmGraph,
                     std::nullopt,
                     std::nullopt,
                     {},
                     {}};
    // Names are stored in the order of the vertex list, so the first vertex has index 0. They must
    // be filled before any message that names a vertex through the run.
    run.names.reserve(static_cast<std::size_t>(graph->PocetVrcholov));
    for (const TVrchol* v = graph->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        run.names.push_back(v->Nazov);
    if (line.from)
        run.from = chooseVertex(*graph, QStringLiteral("od"), *line.from);
    if (line.to)
        run.to = chooseVertex(*graph, QStringLiteral("do"), *line.to);
    // Both ends are required for a flow, so the optionals hold values here. Giving vertex 3 for
    // both --od and --do is refused.
    if (run.algorithm == Algorithm::MaximumFlow && run.from == run.to)
        throw UsageError(("--od a --do sú ten istý vrchol " + vertexInSentence(run, *run.from) +
                          ": tok potrebuje zdroj a stok, dva rôzne vrcholy.")
                             .c_str());
    AlgorithmSteps steps;
    // Without a steps file compute() runs with no observer. Otherwise recordSteps supplies the
    // observer and calls back into the same compute(), so both ways fill run alike.
    if (line.steps.isEmpty())
        compute(run, nullptr);
    else
        steps = recordSteps(run, [&run](StepObserver* observer) { compute(run, observer); });

    // The picture and the steps first: the result is printed only when everything asked for
    // is done.
    if (!line.picture.isEmpty())
        drawPicture(*graph, line, line.picture, algorithmHighlight(run));
    if (!line.steps.isEmpty()) {
        std::string heading = algorithmHeading(run);
        heading.pop_back(); // its line break
        writeSteps({*graph, line, heading, steps, algorithmGraph.edgeCount()});
    }
    printOut(line.json ? algorithmJson(run) : algorithmText(run));
}
