#pragma once

// What the GraphML and GEXF readers share: the vertices by their ids (an edge may name a
// vertex declared after it), the numbers of the file read as coordinates and weights, the
// names of the vertices and edges in messages, and the making of the graph.

#include "exchange/exchange_support.h"
#include "exchange/xml_parser.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class XmlGraphReader : public XmlHandler
{
public:
    XmlGraphReader(std::string path, const char* format) : path_(std::move(path)), format_(format)
    {
    }

    // Parses the file and collects its graph.
    CollectedGraph read();

protected:
    FileError fault(const std::string& what) const { return malformedFile(path_, format_, what); }

    // "vrchol N (riadok L)" of the vertex read next (N counted from 1).
    std::string vertexName(std::int64_t line) const;
    // "hrana N (riadok L)" of the edge being read.
    std::string edgeName(std::int64_t line) const { return edgeName(graph_.edges.size(), line); }

    // Takes the id of the vertex read next; refuses an id taken or missing.
    void addId(const char* id, std::int64_t line);
    // Adds the vertex whose id was taken last: placed at (x, y), or unplaced.
    void addVertex(std::string name, std::optional<std::pair<double, double>> at);
    // Adds an edge between the vertices of these ids; `bothWays` when it has no direction.
    void addEdge(const char* source, const char* target, std::int32_t weight, bool bothWays,
                 std::int64_t line);

    // A coordinate of the file: an integer, or a decimal kept unrounded. Refused when it is
    // not a number or its rounded value is outside 32 bits; `what` is the subject of the
    // message ("vrchol 1 (riadok 2) má súradnicu x, ktorá"), `turned` negates it (an axis
    // pointing up). `what` makes that subject only when the message is needed: files have
    // millions of numbers.
    template <class Subject>
    double coordinate(std::string_view text, const Subject& what, bool turned = false)
    {
        if (const auto plain = plainInteger(text, turned))
            return *plain;
        return number(text, what(), turned, false);
    }
    // The same for a weight, rounded to the nearest integer; a rounded one is counted.
    template <class Subject>
    std::int32_t weight(std::string_view text, const Subject& what)
    {
        if (const auto plain = plainInteger(text, false))
            return *plain;
        // A rounded weight within 32 bits: exact in the double.
        return static_cast<std::int32_t>(number(text, what(), false, true));
    }

    // A decimal number of the file (see parseNumber), or a refusal naming `what`.
    double decimal(std::string_view text, const std::string& what) const
    {
        return read(text, what).value;
    }
    // A position computed from the file's numbers, unrounded (see checkedCoordinate).
    double checked(double value, const std::string& what) const
    {
        return checkedCoordinate(path_, format_, value, what);
    }

    CollectedGraph graph_;

private:
    static std::string edgeName(std::size_t index, std::int64_t line);
    double number(std::string_view text, const std::string& what, bool turned, bool isWeight);
    // The number in `text` (blanks around it allowed), or a refusal naming `what`.
    ParsedNumber read(std::string_view text, const std::string& what) const;
    // The value of a plain 32-bit integer (blanks around it allowed), negated when `turned`;
    // nullopt for anything else, which `number` then reads or refuses.
    static std::optional<std::int32_t> plainInteger(std::string_view text, bool turned);
    std::int32_t endOf(const char* id, const char* end, std::int64_t line);
    // The position of the vertex of `id` (from 0), or -1 while there is none.
    std::int32_t positionOf(std::string_view id) const;

    struct Pending
    {
        std::size_t edge;
        bool source; // which end waits
        std::string id;
        std::int64_t line;
    };

    std::string path_;
    const char* format_;
    TextPositions ids_; // vertex ids to positions
    std::vector<Pending> pending_;
    std::vector<bool> bothWays_; // of each edge: whether it has no direction
};
