/*
 * Gathers vertices and edges while an XML file is parsed and hands them over as one
 * CollectedGraph. A vertex's position is the number of ids before it, and its name and coordinates
 * are appended separately, so addId and addVertex must be called in step, in the same order. An
 * edge may come before its vertices: the unknown end is stored as -1 with a note in pending_, and
 * read() fills it in once parsing is done. Number texts become 32-bit integers, negated where the
 * y axis is turned.
 */
#include "exchange/xml_graph_reader.h"

#include "exchange/graph_exchange.h"

#include <algorithm>
#include <cmath>

CollectedGraph XmlGraphReader::read()
{
    parseXmlFile(path_, format_, *this);
    // Edges may name vertices declared after them.
    for (const Pending& p : pending_) {
        // By now every id in the file has been seen, so one still missing is a fault.
        const std::int32_t found = positionOf(p.id);
        if (found < 0)
            throw fault(edgeName(p.edge, p.line) + " odkazuje na vrchol „" + p.id +
                        "“, ktorý nie je medzi vrcholmi.");
        CollectedGraph::Edge& e = graph_.edges[p.edge];
        (p.source ? e.source : e.target) = found;
    }
    // Edges whose own direction differs from the graph's default each go their own way.
    if (std::any_of(bothWays_.begin(), bothWays_.end(),
                    [&](bool both) { return both != graph_.undirected; }))
        graph_.bothWays = std::move(bothWays_);
    // The graph is moved out, so a reader object serves for one file.
    return std::move(graph_);
}

std::string XmlGraphReader::vertexName(std::int64_t line) const
{
    // Counts the vertex at hand as the one after those already added, so the name is right only
    // before addVertex is called for it.
    return "vrchol " + std::to_string(graph_.names.size() + 1) + " (riadok " +
           std::to_string(line) + ")";
}

std::string XmlGraphReader::edgeName(std::size_t index, std::int64_t line)
{
    return "hrana " + std::to_string(index + 1) + " (riadok " + std::to_string(line) + ")";
}

std::int32_t XmlGraphReader::positionOf(std::string_view id) const
{
    const auto found = ids_.find(id);
    return found == ids_.end() ? -1 : found->second;
}

void XmlGraphReader::addId(const char* id, std::int64_t line)
{
    if (id == nullptr)
        throw fault(vertexName(line) + " nemá identifikátor „id“.");
    // The size is taken before the insertion: the first id gets 0, the second 1.
    if (!ids_.emplace(id, static_cast<std::int32_t>(ids_.size())).second)
        throw fault(vertexName(line) + " má rovnaký identifikátor „" + id +
                    "“ ako niektorý vrchol pred ním.");
}

void XmlGraphReader::addVertex(std::string name, std::optional<std::pair<double, double>> at)
{
    graph_.names.push_back(std::move(name));
    // Each vertex takes two slots, x then y, even without a position, so vertex i has its pair at
    // 2i and 2i + 1; placed tells a real 0, 0 from a filler.
    graph_.coordinates.push_back(at ? at->first : 0);
    graph_.coordinates.push_back(at ? at->second : 0);
    graph_.placed.push_back(at.has_value());
}

std::int32_t XmlGraphReader::endOf(const char* id, const char* end, std::int64_t line)
{
    if (id == nullptr)
        throw fault(edgeName(line) + " nemá koniec „" + end + "“.");
    const std::int32_t found = positionOf(id);
    // The edge is not stored yet, so the current size is the index it will get. The first letter
    // of `end` tells "source" from "target".
    if (found < 0)
        pending_.push_back({graph_.edges.size(), end[0] == 's', id, line});
    return found;
}

void XmlGraphReader::addEdge(const char* source, const char* target, std::int32_t weight,
                             bool bothWays, std::int64_t line)
{
    // Both ends must be looked up before push_back; afterwards the index noted in pending_ would
    // be one too high.
    const std::int32_t from = endOf(source, "source", line);
    const std::int32_t to = endOf(target, "target", line);
    graph_.edges.push_back({from, to, weight});
    bothWays_.push_back(bothWays);
}

double XmlGraphReader::number(std::string_view text, const std::string& what, bool turned,
                              bool isWeight)
{
    // Negation shifts the allowed range by one: a turned 2147483648 becomes -2147483648 and fits,
    // while a turned -2147483648 does not.
    const ParsedNumber parsed = read(text, what);
    // The file's own value in the message: the turned one is not what the user wrote.
    if (turned && !isWeight &&
        !(std::round(-parsed.value) >= INT32_MIN && std::round(-parsed.value) <= INT32_MAX))
        throw fault(what + " má hodnotu " + std::string(trimmed(text)) +
                    ", ktorá sa s otočenou osou y nezmestí do 32-bitového celého čísla (od "
                    "-2147483647 do 2147483648).");
    // A whole number keeps its digits for the message (a double would round them);
    // the least 64-bit integer negated has no 64-bit value and goes the rounded way.
    if (parsed.integer && !(turned && *parsed.integer == INT64_MIN))
        return toInt32(path_, format_, turned ? -*parsed.integer : *parsed.integer, what);
    // Values with a fraction arrive here, and the sign is changed before the helper sees them.
    const double value = turned ? -parsed.value : parsed.value;
    return isWeight ? roundedWeight(path_, format_, value, what, graph_)
                    : checkedCoordinate(path_, format_, value, what);
}

ParsedNumber XmlGraphReader::read(std::string_view text, const std::string& what) const
{
    const std::string_view shown = trimmed(text);
    const auto parsed = parseNumber(shown);
    if (!parsed)
        throw fault(what + " nie je číslo („" + std::string(shown) + "“).");
    return *parsed;
}

std::optional<std::int32_t> XmlGraphReader::plainInteger(std::string_view text, bool turned)
{
    // Unlike number(), this reports no fault: a fraction, a non-number or a value out of range
    // gives nullopt. The lower bound is -2147483647, so that negating an accepted value cannot
    // overflow.
    const auto parsed = parseNumber(trimmed(text));
    if (!parsed || !parsed->integer || *parsed->integer < -INT32_MAX ||
        *parsed->integer > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(turned ? -*parsed->integer : *parsed->integer);
}
