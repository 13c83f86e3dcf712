// Edge lists of networkx (write_edgelist, write_weighted_edgelist) and igraph (ncol, edgelist):
// a line is an edge from its first name to its second, separated by blanks, then a weight, or
// networkx's data as a Python dict ({'weight': 3}, {}), or nothing (weight 1); further columns
// are skipped; '#' starts a comment, as networkx reads it anywhere in a line. A line of one
// name is a vertex alone. Vertices come in the order the lines first name them; igraph's
// integer ids are names like any other.
// Written as networkx's weighted edge list ("source target weight"), then each vertex no edge
// names on a line of its own (networkx skips such a line; igraph's ncol reader refuses it);
// positions are not carried.

#include "exchange/edge_list_core.h"
#include "exchange/exchange_formats.h"
#include "exchange/line_text.h"
#include "exchange/python_dict.h"

#include <vector>

namespace {
constexpr const char* formatName = "zoznamu hrán";

// What networkx's reader (Python's str.split and its comments) would not read back as written.
bool allowedInEdgeList(char32_t c)
{
    const bool pythonSpace = (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 ||
                             c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
                             c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
                             c == 0x3000;
    return !pythonSpace && c != '#';
}
} // namespace

CollectedGraph readEdgeList(const std::string& path)
{
    const std::string text = readLineText(path, formatName);
    EdgeListCollector collector(path, formatName);
    Lines lines(text);
    std::vector<std::string_view> tokens;
    for (std::string_view line; lines.next(line);) {
        line = line.substr(0, line.find('#'));
        splitBlanks(line, tokens);
        if (tokens.empty())
            continue;
        const std::int32_t source = collector.vertexNamed(tokens[0]);
        if (tokens.size() == 1)
            continue; // a vertex without edges
        const std::int32_t target = collector.vertexNamed(tokens[1]);
        std::int32_t weight = 1;
        if (const std::string_view data = afterTokens(line, 2); data.starts_with('{')) {
            const PythonDict dict = readPythonDict(data);
            if (dict.fault)
                throw collector.fault(lines.number(),
                                      "údaje hrany v zložených zátvorkách nie sú slovník "
                                      "jazyka Python: " +
                                          *dict.fault + ".");
            if (!trimmed(dict.rest).empty())
                throw collector.fault(lines.number(),
                                      "za údajmi hrany v zložených zátvorkách nasleduje text „" +
                                          std::string(trimmed(dict.rest)) + "“.");
            if (dict.weight)
                weight = collector.weight(*dict.weight, lines.number());
        } else if (tokens.size() > 2) {
            weight = collector.weight(tokens[2], lines.number());
        }
        collector.addEdge(source, target, weight);
    }
    return collector.finish();
}

void writeEdgeList(const TGraf& graph, const std::string& path, const std::vector<bool>&)
{
    checkNamesAsIds(graph, path, formatName, allowedInEdgeList);
    TextSink sink(path);
    std::string& out = sink.text;
    forEachEdgeThenLoneVertex(
        graph,
        [&](const std::string& source, const std::string& target, std::int32_t weight) {
            out += source;
            out += ' ';
            out += target;
            out += ' ';
            appendInteger(out, weight);
            out += '\n';
            sink.flushIfLarge();
        },
        [&](const std::string& name) {
            out += name;
            out += '\n';
            sink.flushIfLarge();
        });
    sink.commit();
}
