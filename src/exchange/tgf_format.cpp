// yEd's Trivial Graph Format: vertex lines "id label" (the label, everything after the blank
// that follows the id, is the name; a line of an id alone is named by the id), a line "#",
// then edge lines "from to label", each from its first vertex to its second. An edge label
// that is a number is the weight (a fraction rounded), any other label is left out (weight 1).
// Written: ids 1, 2, ... with the names as labels, and the weights as the edges' labels;
// positions are not carried, and a name with a line break cannot be written.

#include "exchange/edge_list_core.h"
#include "exchange/exchange_formats.h"
#include "exchange/line_text.h"

#include <optional>
#include <vector>

namespace {
constexpr const char* formatName = "TGF";

bool allowedInTgf(char32_t c)
{
    return c != '\n' && c != '\r';
}

// The label after a vertex's or edge's `count` tokens and the one blank after them; nullopt
// when the line holds only those tokens.
std::optional<std::string_view> labelAfter(std::string_view line, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < count; ++k) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
    }
    if (i == line.size())
        return std::nullopt;
    return line.substr(i + 1);
}
} // namespace

CollectedGraph readTgf(const std::string& path)
{
    const std::string text = readLineText(path, formatName);
    EdgeListCollector collector(path, formatName);
    TextPositions ids;
    Lines lines(text);
    std::vector<std::string_view> tokens;
    bool edges = false;
    for (std::string_view line; lines.next(line);) {
        splitBlanks(line, tokens);
        if (tokens.empty())
            continue;
        if (!edges) {
            if (tokens.size() == 1 && tokens[0] == "#") {
                edges = true;
                continue;
            }
            const std::optional<std::string_view> label = labelAfter(line, 1);
            const std::int32_t position = collector.newVertex(label ? *label : tokens[0]);
            if (!ids.emplace(tokens[0], position).second)
                throw collector.fault(lines.number(), "vrchol „" + std::string(tokens[0]) +
                                                          "“ je v súbore druhýkrát.");
            continue;
        }
        if (tokens.size() < 2)
            throw collector.fault(lines.number(),
                                  "hrana „" + std::string(tokens[0]) + "“ nemá druhý vrchol.");
        std::int32_t ends[2];
        for (std::size_t i = 0; i < 2; ++i) {
            const auto found = ids.find(tokens[i]);
            if (found == ids.end())
                throw collector.fault(lines.number(), "hrana odkazuje na vrchol „" +
                                                          std::string(tokens[i]) +
                                                          "“, ktorý nie je medzi vrcholmi.");
            ends[i] = found->second;
        }
        std::int32_t weight = 1;
        if (const auto label = labelAfter(line, 2); label && parseNumber(trimmed(*label)))
            weight = collector.weight(trimmed(*label), lines.number());
        collector.addEdge(ends[0], ends[1], weight);
    }
    return collector.finish();
}

void writeTgf(const TGraf& graph, const std::string& path, const std::vector<bool>&)
{
    checkNames(graph, path, formatName, allowedInTgf);
    TextSink sink(path);
    std::string& out = sink.text;
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        appendInteger(out, ++position);
        out += ' ';
        out += v->Nazov;
        out += '\n';
        sink.flushIfLarge();
    }
    out += "#\n";
    appendNumberedEdges(graph, sink);
    sink.commit();
}
