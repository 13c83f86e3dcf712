#pragma once

// One run of an algorithm on a graph, as its text, JSON and picture show it.

#include "algorithms/components.h"
#include "algorithms/max_flow.h"
#include "algorithms/searches.h"
#include "algorithms/shortest_paths.h"
#include "algorithms/spanning_forest.h"
#include "cli/algorithm_catalog.h"
#include "model/graph.h"

#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct AlgorithmRun
{
    Algorithm algorithm;
    QString file;                   // the graph's file, as the command line names it
    std::vector<std::string> names; // the vertices' names by index
    const AlgorithmGraph& graph;
    std::optional<std::int32_t> from; // --od, an index
    std::optional<std::int32_t> to;   // --do, an index
    std::variant<BreadthFirstResult, DepthFirstResult, SingleSourcePaths, AllPairsPaths, Components,
                 TopologicalResult, SpanningForest, MaximumFlow>
        result;
    std::vector<std::int32_t> path; // dijkstra and bellman-ford with --do: from --od to --do
};

// "3 „C“": a vertex in a sentence, its position and its name made visible.
std::string vertexInSentence(const AlgorithmRun& run, std::int32_t index);
// "Dijkstrov algoritmus z vrchola 1 „A“ v grafe zo súboru „g.dat“" and a line break.
std::string algorithmHeading(const AlgorithmRun& run);
// The result in Slovak, a table a terminal shows well.
std::string algorithmText(const AlgorithmRun& run);
// The result as one JSON object (ASCII, positions from 1, null for none), and a line break.
std::string algorithmJson(const AlgorithmRun& run);
// What a picture draws over the graph to show the result.
TZvyraznenie algorithmHighlight(const AlgorithmRun& run);
