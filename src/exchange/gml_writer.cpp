// GML as networkx writes it and reads it back: "directed 1" (and "multigraph 1" when some
// vertex has parallel edges, which networkx otherwise refuses), each node with its position as
// "id" (so ids never collide whatever the names), its name as "label" and its position as x
// and y of "graphics" (as yEd, Gephi and Cytoscape keep it), each edge with "source",
// "target" and "weight". Names are ASCII with every other character, "&" and '"' written
// as "&#N;", as networkx escapes them. Read: see gml_reader.cpp.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"

namespace {
constexpr const char* formatName = "GML";

void appendGmlString(std::string& out, const std::string& text)
{
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p != end) {
        char32_t c;
        // The names are checked: every sequence is well-formed.
        const int length = utf8Sequence(p, end, c);
        if (c >= U' ' && c <= U'~' && c != U'&' && c != U'"') {
            out += static_cast<char>(c);
        } else {
            out += "&#";
            appendInteger(out, static_cast<std::int64_t>(c));
            out += ';';
        }
        p += length;
    }
    out += '"';
}
} // namespace

void writeGml(const TGraf& graph, const std::string& path, const std::vector<bool>& placed)
{
    checkNames(graph, path, formatName, anyCharacter);

    TextSink sink(path);
    std::string& out = sink.text;
    out += "graph [\n  directed 1\n";
    if (hasParallelEdges(graph))
        out += "  multigraph 1\n";
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += "  node [\n    id ";
        appendInteger(out, position++);
        out += "\n    label ";
        appendGmlString(out, v->Nazov);
        if (placed.empty() || placed[static_cast<std::size_t>(position - 1)]) {
            out += "\n    graphics [\n      x ";
            appendInteger(out, v->X);
            out += "\n      y ";
            appendInteger(out, v->Y);
            out += "\n    ]";
        }
        out += "\n  ]\n";
        sink.flushIfLarge();
    }
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += "  edge [\n    source ";
        appendInteger(out, source - 1);
        out += "\n    target ";
        appendInteger(out, target - 1);
        out += "\n    weight ";
        appendInteger(out, weight);
        out += "\n  ]\n";
        sink.flushIfLarge();
    });
    out += "]\n";
    sink.commit();
}
