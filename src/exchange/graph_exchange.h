#pragma once

// Reading and writing graphs in the program's own .dat file and in the exchange formats
// other tools speak: Graphviz DOT, GraphML, networkx's node-link JSON, Gephi's GEXF, GML and
// Pajek, which keep the order of the vertices and of each vertex's edges, parallel edges and
// self-loops; the line-based CSV/TSV, edge lists and TGF (edge lists and CSV name vertices by
// their names and carry no positions; TGF carries all but the positions); and nauty's graph6,
// sparse6 and digraph6 (the edges alone).

#include "model/graph.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class GraphFormat {
    Dat,
    Dot,
    GraphML,
    Json,
    Gexf,
    Csv,
    Tsv,
    EdgeList,
    Tgf,
    Gml,
    Pajek,
    Graph6,
    Sparse6,
    Digraph6,
};

// What reading a file did beyond reading it, for the user to be told.
struct ReadReport
{
    bool undirected = false;            // some of the file's edges had no direction
    std::int64_t roundedWeights = 0;    // weights with a fraction, rounded to integers
    std::int64_t computedPositions = 0; // vertices without a position, laid out
    std::string layoutEngine;           // the Graphviz engine that laid them out, or empty
    std::int64_t hyperedges = 0;        // GraphML's hyperedges, which a graph cannot carry
    std::int64_t leftGraphs = 0;        // graphs after the first of a DOT file, not read
    bool leftText = false;              // text after them that is no graph, not read
    // Of each vertex, whether it has a position: only when vertices without one were left
    // where they are (ReadOptions::layOut false); else empty.
    std::vector<bool> placed;
    // The file's positions were a layout in unit coordinates (fractions spanning less than 3
    // pixels), fitted into the default surface so that they do not merge.
    bool fittedUnitLayout = false;
    std::int64_t nestedVertices = 0;  // vertices of graphs nested in nodes (groups, hierarchies)
    std::int64_t undirectedEdges = 0; // the file's edges without a direction: each became two
    std::int64_t directedEdges = 0;   // the file's edges with one
};

// What reading does beyond reading.
struct ReadOptions
{
    // Vertices the file gives no position are laid out; false leaves them at (0, 0), for a
    // reader that needs no picture (the file's summary) and would only wait for the layout.
    bool layOut = true;
    // When given (width, height), every position is fitted into a surface of this size as
    // PrisposobPolohy fits a graph, from the file's unrounded values.
    std::optional<std::pair<std::int32_t, std::int32_t>> fitInto;
    // With fitInto: the box (width, height) of a name as the picture will write it, above and
    // left of its circle; the fit then keeps every name inside the surface too. Empty: the
    // circles alone.
    std::function<std::pair<std::int32_t, std::int32_t>(const std::string&)> nameBox;
};

// A format as users name it: the extensions that choose it (lower case, with the dot) and
// what it is, in Slovak.
struct GraphFormatName
{
    GraphFormat format;
    std::vector<std::string> extensions;
    std::string description;
};

// Every format, in the order users see them listed.
const std::vector<GraphFormatName>& graphFormats();

// The format that a file name's extension names (any case), or none.
std::optional<GraphFormat> formatFromFileName(const std::string& path);

// Reads a whole graph, all or nothing, and draws nothing: the result has no canvas (for .dat
// this is TGraf::Precitaj). Raises FileError with a Slovak message naming the file
// and the fault (for .dat exactly the window's message). What was done beyond reading (layout,
// rounding, undirected edges) goes to `report` when given.
std::unique_ptr<TGraf> readGraph(const std::string& path, GraphFormat format,
                                 ReadReport* report = nullptr, const ReadOptions& options = {});

// What writing lost that the user must be told.
struct WriteReport
{
    std::int64_t lostWeights = 0; // edges weighing other than 1 in a format without weights
};

// Writes the graph the way the window saves (SafeFileWriter from src/platform: temporary file,
// then rename; nothing half-written is left, an existing output is untouched on refusal).
// Raises FileError/RangeError with a Slovak message (e.g. a name that is not valid UTF-8,
// naming the vertex's position).
// `placed` tells of each vertex whether it has a position (empty when all have one, as for
// .dat, which needs them): a vertex without one is written without (see ReadReport::placed).
// What was lost goes to `report` when given.
void writeGraph(const TGraf& graph, const std::string& path, GraphFormat format,
                const std::vector<bool>& placed = {}, WriteReport* report = nullptr);
