#pragma once

// What the line-based formats (CSV, edge lists, TGF) share beyond their text: a graph collected
// from vertex names and edges with weights given as text, and, for writing, the names as the
// vertices' only identity (unique, not empty) and the edges followed by the vertices no edge
// names.

#include "exchange/exchange_support.h"
#include "model/graph.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Collects a graph whose vertices appear as the lines name them. Every vertex is without a
// position (readGraph lays them out) unless the reader gives it one after finish().
class EdgeListCollector
{
public:
    EdgeListCollector(const std::string& path, const char* format) : path_(path), format_(format) {}

    // The vertex of this name, made the first time the name appears.
    std::int32_t vertexNamed(std::string_view name);
    // A new vertex, whatever its name (TGF and Pajek name vertices by ids of their own).
    std::int32_t newVertex(std::string_view name);
    // An edge; `bothWays` for one without a direction (it becomes two).
    void addEdge(std::int32_t source, std::int32_t target, std::int32_t weight,
                 bool bothWays = false);
    // A weight written on `line`: a number, rounded when it has a fraction (counted);
    // FileError when it is none or does not fit 32 bits.
    std::int32_t weight(std::string_view text, std::int64_t line);

    FileError fault(std::int64_t line, const std::string& what) const;
    CollectedGraph finish() { return std::move(graph_); }

private:
    const std::string& path_;
    const char* format_;
    TextPositions positions_;
    bool anyBothWays_ = false;
    CollectedGraph graph_;
};

// Refuses, before anything is written, a graph that a format naming vertices by their names
// cannot carry: an empty name, a name of two vertices, or a character `allowed` refuses.
void checkNamesAsIds(const TGraf& graph, const std::string& path, const char* format,
                     bool (*allowed)(char32_t));

// Each edge in file order as a line "source target weight", the ends by their positions from 1
// (TGF's and Pajek's edges).
void appendNumberedEdges(const TGraf& graph, TextSink& sink);

// Each edge in file order with its ends' names, then each vertex no edge names (it would be
// lost otherwise), in list order.
void forEachEdgeThenLoneVertex(
    const TGraf& graph,
    const std::function<void(const std::string&, const std::string&, std::int32_t)>& edge,
    const std::function<void(const std::string&)>& loneVertex);
