#pragma once

// Places the vertices that a file gave no position, with Graphviz (libgvc).

#include "exchange/exchange_support.h"

#include <string>

// Lays out the vertices of `collected` whose `placed` is false. When none has a position the
// whole graph is laid out and scaled into the default drawing surface with the generators'
// margin; otherwise the placed vertices keep their positions and the others are placed around
// them (pinned by neato; by sfdp, which pins nothing, fitted into a surface-sized box around
// the placed). Only the vertices and edges reach Graphviz, no attribute of the file. Marks every
// vertex placed. Returns the Graphviz engine used: "neato", or "sfdp" for a graph too large for
// neato to end soon. Raises FileError naming `path` when Graphviz fails.
std::string layOutUnplaced(CollectedGraph& collected, const std::string& path);
