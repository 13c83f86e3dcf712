#pragma once

// Reads networkx's node-link JSON with RapidJSON's event parser. Read: "directed" (false: each
// edge stands for both directions), "nodes" with each vertex's "id", name ("label", else
// "name", else the id) and position "x", "y" (both or neither; a vertex without one is laid
// out), and "links" (else "edges", newer networkx's name; an "edges" after "links" is skipped)
// with each edge's "source" and
// "target" (ids, numbers and strings apart as in networkx, 1 and 1.0 one) and "weight"
// (default 1). Numbers with a fraction are rounded; everything else is skipped. The file's
// text is read whole, so that a fault can name its line; of its values only the vertex or edge
// at hand is kept until it joins the graph.

#include "exchange/exchange_support.h"

#include <string>

// The graph in the file at `path`; FileError naming the file and the fault.
CollectedGraph readNodeLinkJson(const std::string& path);
