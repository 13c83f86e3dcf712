#pragma once

// The graphs every algorithm is compared with networkx on, and the way from a list of edges to
// the AlgorithmGraph of a real TGraf.

#include "algorithms/algorithm_graph.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct ListedEdge
{
    std::int32_t source; // vertices numbered from 0
    std::int32_t target;
    std::int32_t weight;
};

struct GraphCase
{
    std::string name;
    std::int32_t vertices = 0;
    std::vector<ListedEdge> edges; // in file order
    std::int32_t start = 0;        // of the searches and paths, the source of the flow
    std::int32_t sink = 0;
};

void PrintTo(const GraphCase& graphCase, std::ostream* out);

// The edges added to a TGraf in this order (each source's keep their order), made into an
// AlgorithmGraph.
AlgorithmGraph algorithmGraph(std::int32_t vertices, const std::vector<ListedEdge>& edges);
AlgorithmGraph algorithmGraph(const GraphCase& graphCase);

const std::vector<GraphCase>& graphCases();

// The parameterised suites' case names.
struct CaseName
{
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};
