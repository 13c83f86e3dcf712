#pragma once

// Places the vertices that a file gave no position, with Graphviz (libgvc).

#include "exchange/exchange_support.h"

#include <string>

// Lays out the vertices of `collected` whose `placed` is false, each connected piece on its own,
// the pieces packed in rows. When none has a position the whole is scaled into the default
// drawing surface with the generators' margin; otherwise the placed vertices keep their
// positions, the others of their pieces are placed around them (pinned by neato) and the
// pieces without a placed vertex come below (when the pinned pieces are too large for neato,
// everything is laid out by sfdp, which pins nothing, and fitted into a surface-sized box around
// the placed). Only the vertices and edges reach Graphviz, no attribute of the file. Marks every
// vertex placed. Returns the Graphviz engine used: "neato", or "sfdp" when a piece was too large
// for neato to end soon. Raises FileError naming `path` when Graphviz fails, or before it starts
// when the layout would take more than a minute.
std::string layOutUnplaced(CollectedGraph& collected, const std::string& path);
