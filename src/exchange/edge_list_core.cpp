/*
 * Collects vertices and edges into a CollectedGraph from names and weights given as text, and
 * walks a TGraf the other way for writers. Reading numbers the vertices from 0 and edges refer to
 * those numbers, while PreKazduHranu hands writers ends numbered from 1. checkNamesAsIds has to
 * run before any output, because its errors say that nothing was written.
 */
#include "exchange/edge_list_core.h"

#include "exchange/line_text.h"

#include <vector>

std::int32_t EdgeListCollector::vertexNamed(std::string_view name)
{
    if (const auto found = positions_.find(name); found != positions_.end())
        return found->second;
    // Lines naming A, B, A give 0, 1, 0. A vertex made directly through newVertex is not entered
    // in positions_, so its name does not find it here.
    const std::int32_t position = newVertex(name);
    positions_.emplace(name, position);
    return position;
}

std::int32_t EdgeListCollector::newVertex(std::string_view name)
{
    const auto position = static_cast<std::int32_t>(graph_.names.size());
    graph_.names.emplace_back(name);
    // Vertex i owns coordinates 2i and 2i + 1 and flag i, so all three lists must grow together.
    graph_.coordinates.insert(graph_.coordinates.end(), {0.0, 0.0});
    graph_.placed.push_back(false);
    return position;
}

void EdgeListCollector::addEdge(std::int32_t source, std::int32_t target, std::int32_t weight,
                                bool bothWays)
{
    // Which edges go both ways is kept only once one does.
    if (bothWays && !anyBothWays_) {
        anyBothWays_ = true;
        // Earlier edges get their false flags before the new edge is added: if the fourth edge is
        // the first to go both ways, three flags are filled in and the push below makes four.
        graph_.bothWays.resize(graph_.edges.size(), false);
    }
    if (anyBothWays_)
        graph_.bothWays.push_back(bothWays);
    graph_.edges.push_back({source, target, weight});
}

std::int32_t EdgeListCollector::weight(std::string_view text, std::int64_t line)
{
    const auto number = parseNumber(text);
    if (!number)
        throw fault(line, "váha hrany „" + std::string(text) + "“ nie je číslo.");
    const auto what = [line] { return "riadok " + std::to_string(line) + ": váha hrany"; };
    if (number->integer) {
        if (*number->integer >= INT32_MIN && *number->integer <= INT32_MAX)
            return static_cast<std::int32_t>(*number->integer);
        return toInt32(path_, format_, *number->integer, what());
    }
    // Takes fractions and integers too long for 64 bits: 2.6 becomes 3 and is counted, 1e20 is
    // refused.
    return roundedWeight(path_, format_, number->value, what(), graph_);
}

FileError EdgeListCollector::fault(std::int64_t line, const std::string& what) const
{
    return lineFault(path_, format_, line, what);
}

void checkNamesAsIds(const TGraf& graph, const std::string& path, const char* format,
                     bool (*allowed)(char32_t))
{
    TextPositions seen;
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        ++position;
        checkName(path, format, position, v->Nazov, allowed);
        // An empty name has no character to refuse, so checkName lets it through.
        if (v->Nazov.empty())
            throw unwritableGraph(path, "vrchol " + std::to_string(position) +
                                            " nemá názov a formát " + format +
                                            " rozlišuje vrcholy len podľa názvu.");
        // For a name already taken, emplace returns the earlier entry, which gives the error both
        // positions.
        const auto [at, added] = seen.emplace(v->Nazov, position);
        if (!added)
            throw unwritableGraph(path, "vrcholy " + std::to_string(at->second) + " a " +
                                            std::to_string(position) + " majú rovnaký názov „" +
                                            v->Nazov + "“ a formát " + format +
                                            " rozlišuje vrcholy len podľa názvu.");
    }
}

void appendNumberedEdges(const TGraf& graph, TextSink& sink)
{
    std::string& out = sink.text;
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        appendInteger(out, source);
        out += ' ';
        appendInteger(out, target);
        out += ' ';
        appendInteger(out, weight);
        out += '\n';
        sink.flushIfLarge();
    });
}

void forEachEdgeThenLoneVertex(
    const TGraf& graph,
    const std::function<void(const std::string&, const std::string&, std::int32_t)>& edge,
    const std::function<void(const std::string&)>& loneVertex)
{
    std::vector<const std::string*> names;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        names.push_back(&v->Nazov);
    std::vector<bool> named(names.size(), false);
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        const auto s = static_cast<std::size_t>(source - 1);
        const auto t = static_cast<std::size_t>(target - 1);
        // With vertices A, B, C and the single edge A to B, only C is left for loneVertex.
        named[s] = named[t] = true;
        edge(*names[s], *names[t], weight);
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!named[i])
            loneVertex(*names[i]);
    }
}
