#include "exchange/graph_exchange.h"

#include "exchange/exchange_formats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::optional<GraphFormat> formatFromFileName(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".dat")
        return GraphFormat::Dat;
    if (extension == ".dot" || extension == ".gv")
        return GraphFormat::Dot;
    if (extension == ".graphml")
        return GraphFormat::GraphML;
    if (extension == ".json")
        return GraphFormat::Json;
    if (extension == ".gexf")
        return GraphFormat::Gexf;
    return std::nullopt;
}

std::unique_ptr<TGraf> readGraph(const std::string& path, GraphFormat format, ReadReport* report)
{
    switch (format) {
    case GraphFormat::Dot:
        return readDot(path, report);
    case GraphFormat::GraphML:
        return readGraphML(path, report);
    case GraphFormat::Json:
        return readJson(path, report);
    case GraphFormat::Gexf:
        return readGexf(path, report);
    case GraphFormat::Dat:
        break;
    }
    return TGraf::Precitaj(path);
}

void writeGraph(const TGraf& graph, const std::string& path, GraphFormat format)
{
    switch (format) {
    case GraphFormat::Dot:
        return writeDot(graph, path);
    case GraphFormat::GraphML:
        return writeGraphML(graph, path);
    case GraphFormat::Json:
        return writeJson(graph, path);
    case GraphFormat::Gexf:
        return writeGexf(graph, path);
    case GraphFormat::Dat:
        break;
    }
    graph.Uloz(path);
}
