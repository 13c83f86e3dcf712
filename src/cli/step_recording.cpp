/*
 * Turns one run of an algorithm into the list of its recorded steps. A switch on the algorithm
 * picks the recorder type and the result type; helper templates build that recorder, pass it as
 * observer to `compute`, and then hand it the result stored in the run. The run is shared
 * throughout: graph, names and end vertices are read before the computation, result and path after
 * it. The finished list is checked against the step limit last, so an oversized run ends in an
 * exception instead of a list.
 */
#include "cli/step_recording.h"

#include "algorithms/flow_steps.h"
#include "algorithms/floyd_warshall_steps.h"
#include "algorithms/search_steps.h"
#include "algorithms/shortest_path_steps.h"
#include "algorithms/structure_steps.h"
#include "cli/printable_name.h"
#include "platform/errors.h"

namespace {
// The recorder of `run`'s algorithm run through `compute` and ended with its result.
template <class Recorder, class Result, class... Arguments>
AlgorithmSteps recorded(AlgorithmRun& run, const std::function<void(StepObserver*)>& compute,
                        const std::function<void(Recorder&, const Result&)>& finish,
                        Arguments&&... arguments)
{
    std::vector<std::string> names;
    names.reserve(run.names.size());
    for (const std::string& name : run.names)
        names.push_back(printableName(name));
    // The names are moved in, so `names` must not be used below. The extra arguments, such as the
    // start vertex, follow the graph and names in the order the recorder's constructor takes them.
    Recorder recorder(run.graph, std::move(names), std::forward<Arguments>(arguments)...);
    compute(&recorder);
    // Must follow compute: run.result is read only now, and Result has to be the type held there
    // for this algorithm.
    finish(recorder, std::get<Result>(run.result));
    return recorder.take();
}

template <class Recorder, class Result, class... Arguments>
AlgorithmSteps recordedPlainly(AlgorithmRun& run, const std::function<void(StepObserver*)>& compute,
                               Arguments&&... arguments)
{
    return recorded<Recorder, Result>(
        run, compute,
        std::function<void(Recorder&, const Result&)>(
            [](Recorder& r, const Result& result) { r.finish(result); }),
        std::forward<Arguments>(arguments)...);
}

template <class Recorder>
AlgorithmSteps recordedPaths(AlgorithmRun& run, const std::function<void(StepObserver*)>& compute)
{
    // run is captured by reference, so run.path is read when finish is called, after the
    // computation. *run.from is different: it is evaluated before the computation starts and must
    // already be set.
    return recorded<Recorder, SingleSourcePaths>(
        run, compute,
        std::function<void(Recorder&, const SingleSourcePaths&)>(
            [&run](Recorder& r, const SingleSourcePaths& result) { r.finish(result, run.path); }),
        *run.from);
}

AlgorithmSteps record(AlgorithmRun& run, const std::function<void(StepObserver*)>& compute)
{
    switch (run.algorithm) {
    case Algorithm::BreadthFirst:
        return recordedPlainly<BreadthFirstSteps, BreadthFirstResult>(run, compute, *run.from);
    case Algorithm::DepthFirst:
        return recordedPlainly<DepthFirstSteps, DepthFirstResult>(run, compute);
    case Algorithm::Dijkstra:
        return recordedPaths<DijkstraSteps>(run, compute);
    case Algorithm::BellmanFord:
        return recordedPaths<BellmanFordSteps>(run, compute);
    case Algorithm::FloydWarshall:
        return recordedPlainly<FloydWarshallSteps, AllPairsPaths>(run, compute);
    case Algorithm::Components:
        return recordedPlainly<ComponentSteps, Components>(run, compute);
    case Algorithm::Topological:
        return recordedPlainly<TopologicalSteps, TopologicalResult>(run, compute);
    case Algorithm::SpanningForest:
        return recordedPlainly<SpanningForestSteps, SpanningForest>(run, compute);
    case Algorithm::MaximumFlow:
        // Needs both ends set, the source in run.from and the sink in run.to.
        return recordedPlainly<FlowSteps, MaximumFlow>(run, compute, *run.from, *run.to);
    }
    // Reached only for a value outside the cases above; compute is then not called at all.
    return {};
}
} // namespace

AlgorithmSteps recordSteps(AlgorithmRun& run, const std::function<void(StepObserver*)>& compute)
{
    AlgorithmSteps steps = record(run, compute);
    // The limit itself is still accepted; one step more throws. The test uses the count, which
    // goes on growing after steps stop being kept.
    if (steps.count > largestStepCount) {
        // Appended piece by piece: a literal plus a temporary number trips GCC's -Wrestrict.
        std::string message = "Krokov by bolo ";
        message += std::to_string(steps.count);
        message += ", pracovné listy a prehrávač krokov sú však pre menšie grafy: najviac ";
        message += std::to_string(largestStepCount);
        message += " krokov. Výsledok bez voľby --kroky vypíše algoritmus pre graf ľubovoľnej "
                   "veľkosti.";
        throw FileError(message);
    }
    return steps;
}
