#include "exchange/graph_exchange.h"

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

const std::vector<GraphFormatName>& graphFormats()
{
    static const std::vector<GraphFormatName> formats = {
        {GraphFormat::Dat, {".dat"}, "binárny súbor grafu programu RHK31"},
        {GraphFormat::Dot, {".dot", ".gv"}, "Graphviz DOT"},
        {GraphFormat::GraphML, {".graphml"}, "GraphML"},
        {GraphFormat::Gexf, {".gexf"}, "GEXF (ako ho píše Gephi)"},
        {GraphFormat::Json, {".json"}, "node-link JSON (ako ho píše networkx)"},
        {GraphFormat::Gml, {".gml"}, "GML (ako ho píšu networkx, igraph, yEd a Cytoscape)"},
    };
    return formats;
}

std::optional<GraphFormat> formatFromFileName(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const GraphFormatName& f : graphFormats()) {
        if (std::find(f.extensions.begin(), f.extensions.end(), extension) != f.extensions.end())
            return f.format;
    }
    return std::nullopt;
}

namespace {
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
    case GraphFormat::Gml:
        return readGml(path);
    case GraphFormat::Dat:
        break;
    }
    return {};
}
} // namespace

std::unique_ptr<TGraf> readGraph(const std::string& path, GraphFormat format, ReadReport* report,
                                 const ReadOptions& options)
{
    if (format == GraphFormat::Dat) {
        // The file's positions are whole numbers: fitting the graph is exact.
        std::unique_ptr<TGraf> graph = TGraf::Precitaj(path);
        if (options.fitInto) {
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
                const std::vector<bool>& placed)
{
    switch (format) {
    case GraphFormat::Dot:
        return writeDot(graph, path, placed);
    case GraphFormat::GraphML:
        return writeGraphML(graph, path, placed);
    case GraphFormat::Json:
        return writeJson(graph, path, placed);
    case GraphFormat::Gexf:
        return writeGexf(graph, path, placed);
    case GraphFormat::Gml:
        return writeGml(graph, path, placed);
    case GraphFormat::Dat:
        break;
    }
    graph.Uloz(path);
}
