#pragma once

// Places the vertices of a DOT graph that does not give every position: Graphviz's neato lays
// the graph out and the picture is scaled into the default drawing surface.

#include <cstdint>
#include <utility>
#include <vector>

struct Agraph_s;

// The positions of the graph's nodes in node order, in the surface's pixels (y down). Raises
// std::runtime_error with Graphviz's complaint when the layout fails.
std::vector<std::pair<std::int32_t, std::int32_t>> layOutInSurface(Agraph_s* graph);
