/*
 * Chooses by format which reader or writer handles a file. A path's extension is looked up in one
 * static table to give a GraphFormat, and the caller passes that value on to reading or writing.
 * Reading an exchange format takes two steps, parsing into a CollectedGraph and building the TGraf
 * from it, while .dat goes straight to and from TGraf. Nothing is kept between calls except the
 * table.
 */
#include "exchange/graph_exchange.h"

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"

#include <algorithm>
#include <filesystem>

const std::vector<GraphFormatName>& graphFormats()
{
    // Built on the first call and kept until the program ends, so references and iterators into it
    // stay valid for callers.
    static const std::vector<GraphFormatName> formats = {
        {GraphFormat::Dat, {".dat"}, "binárny súbor grafu programu RHK31"},
        {GraphFormat::Dot, {".dot", ".gv"}, "Graphviz DOT"},
        {GraphFormat::GraphML, {".graphml"}, "GraphML"},
        {GraphFormat::Gexf, {".gexf"}, "GEXF (ako ho píše Gephi)"},
        {GraphFormat::Json, {".json"}, "node-link JSON (ako ho píše networkx)"},
        {GraphFormat::Csv, {".csv"}, "zoznam hrán alebo matica susednosti CSV (Gephi, tabuľky)"},
        {GraphFormat::Tsv, {".tsv"}, "zoznam hrán alebo matica susednosti oddelené tabulátormi"},
        {GraphFormat::EdgeList,
         {".edgelist", ".ncol", ".txt"},
         "zoznam hrán (networkx edgelist, igraph ncol a edgelist)"},
        {GraphFormat::Tgf, {".tgf"}, "Trivial Graph Format (yEd)"},
        {GraphFormat::Gml, {".gml"}, "GML (ako ho píšu networkx, igraph, yEd a Cytoscape)"},
        {GraphFormat::Pajek, {".net"}, "Pajek (ako ho píšu Pajek, networkx a igraph)"},
        {GraphFormat::Graph6,
         {".g6"},
         "graph6 (nauty, networkx): neorientovaný graf bez slučiek a rovnobežných hrán;\n"
         "bez názvov, polôh a ohodnotení"},
        {GraphFormat::Sparse6,
         {".s6"},
         "sparse6 (nauty, networkx): neorientovaný graf aj so slučkami a rovnobežnými\n"
         "hranami; bez názvov, polôh a ohodnotení"},
        {GraphFormat::Digraph6,
         {".d6"},
         "digraph6 (nauty, networkx): orientovaný graf aj so slučkami, bez rovnobežných\n"
         "hrán; bez názvov, polôh a ohodnotení"},
    };
    return formats;
}

std::optional<GraphFormat> formatFromFileName(const std::string& path)
{
    // Just the part from the last dot of the file name counts: "siet.v2.GML" gives ".gml". A name
    // without a dot, or one like ".dat" that is nothing but a leading dot and a word, has an empty
    // extension, which matches no entry and ends in nullopt.
    const std::string extension = asciiLowered(std::filesystem::path(path).extension().string());
    for (const GraphFormatName& f : graphFormats()) {
        if (std::find(f.extensions.begin(), f.extensions.end(), extension) != f.extensions.end())
            return f.format;
    }
    return std::nullopt;
}

namespace {
// Has no default branch: an enumerator added without a case here would come back as an empty
// graph, not as an error. Dat gets that too, which is why readGraph deals with it before calling.
CollectedGraph collectGraph(const std::string& path, GraphFormat format)
{
    switch (format) {
    case GraphFormat::Dot:
        return readDot(path);
    case GraphFormat::GraphML:
        return readGraphML(path);
    case GraphFormat::Json:
        return readJson(path);
    case GraphFormat::Gexf:
        return readGexf(path);
    case GraphFormat::Csv:
        return readCsv(path);
    case GraphFormat::Tsv:
        return readTsv(path);
    case GraphFormat::EdgeList:
        return readEdgeList(path);
    case GraphFormat::Tgf:
        return readTgf(path);
    case GraphFormat::Gml:
        return readGml(path);
    case GraphFormat::Pajek:
        return readPajek(path);
    // The name passed here just words the error for a file with no graph in it. The line's own
    // first character decides how it is parsed, so a .g6 file whose line starts with ':' is read
    // as sparse6.
    case GraphFormat::Graph6:
        return readGraph6(path, "graph6");
    case GraphFormat::Sparse6:
        return readGraph6(path, "sparse6");
    case GraphFormat::Digraph6:
        return readGraph6(path, "digraph6");
    case GraphFormat::Dat:
        break;
    }
    return {};
}
} // namespace

std::unique_ptr<TGraf> readGraph(const std::string& path, GraphFormat format, ReadReport* report,
                                 const ReadOptions& options)
{
    // This branch leaves `report` untouched and does not look at layOut; of the options, the fit
    // alone matters.
    if (format == GraphFormat::Dat) {
        // The file's positions are whole numbers: fitting the graph is exact.
        std::unique_ptr<TGraf> graph = TGraf::Precitaj(path);
        if (options.fitInto) {
            // Every name has to be added before margins() is asked, since the fit moves all
            // vertices at once.
            FitMargins margins(options);
            for (const TVrchol* v = graph->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
                margins.add(v->Nazov);
            PrisposobPolohy(*graph, options.fitInto->first, options.fitInto->second,
                            margins.margins());
        }
        return graph;
    }
    CollectedGraph collected = collectGraph(path, format);
    return buildCollectedGraph(collected, path, report, options);
}

void writeGraph(const TGraf& graph, const std::string& path, GraphFormat format,
                const std::vector<bool>& placed, WriteReport* report)
{
    // Each case returns, so Dat alone is meant to reach Uloz below; a format added without its
    // case would be saved as .dat under its own extension.
    switch (format) {
    case GraphFormat::Dot:
        return writeDot(graph, path, placed);
    case GraphFormat::GraphML:
        return writeGraphML(graph, path, placed);
    case GraphFormat::Json:
        return writeJson(graph, path, placed);
    case GraphFormat::Gexf:
        return writeGexf(graph, path, placed);
    case GraphFormat::Csv:
        return writeCsv(graph, path, placed);
    case GraphFormat::Tsv:
        return writeTsv(graph, path, placed);
    case GraphFormat::EdgeList:
        return writeEdgeList(graph, path, placed);
    case GraphFormat::Tgf:
        return writeTgf(graph, path, placed);
    case GraphFormat::Gml:
        return writeGml(graph, path, placed);
    case GraphFormat::Pajek:
        return writePajek(graph, path, placed);
    // These three take `report` in place of `placed`: they store no positions, but they do drop
    // weights, and they count those other than 1. The other writers leave `report` as it came.
    case GraphFormat::Graph6:
        return writeGraph6(graph, path, report);
    case GraphFormat::Sparse6:
        return writeSparse6(graph, path, report);
    case GraphFormat::Digraph6:
        return writeDigraph6(graph, path, report);
    case GraphFormat::Dat:
        break;
    }
    graph.Uloz(path);
}
