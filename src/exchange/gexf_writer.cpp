// GEXF 1.2 (the version networkx reads): a node per vertex with its name as label and its
// position as viz:position, y turned (GEXF's axis points up), an edge per edge with its
// weight, in the graph's order. Node ids are "n" and the position, so they never collide
// whatever the names.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "platform/xml_writing.h"

void writeGexf(const TGraf& graph, const std::string& path, const std::vector<bool>& placed)
{
    checkNames(graph, path, "GEXF", allowedInXml);

    TextSink sink(path);
    std::string& out = sink.text;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gexf xmlns=\"http://www.gexf.net/1.2draft\" "
           "xmlns:viz=\"http://www.gexf.net/1.2draft/viz\" version=\"1.2\">\n"
           "  <graph defaultedgetype=\"directed\" mode=\"static\">\n"
           "    <nodes>\n";
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += "      <node id=\"n";
        appendInteger(out, ++position);
        out += "\" label=\"";
        appendXmlAttribute(out, v->Nazov);
        out += '"';
        if (!placed.empty() && !placed[static_cast<std::size_t>(position - 1)]) {
            out += "/>\n";
        } else {
            out += "><viz:position x=\"";
            appendInteger(out, v->X);
            out += "\" y=\"";
            appendInteger(out, -static_cast<std::int64_t>(v->Y));
            out += "\" z=\"0\"/></node>\n";
        }
        sink.flushIfLarge();
    }
    out += "    </nodes>\n    <edges>\n";
    std::int64_t id = 0;
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += "      <edge id=\"";
        appendInteger(out, id++);
        out += "\" source=\"n";
        appendInteger(out, source);
        out += "\" target=\"n";
        appendInteger(out, target);
        out += "\" weight=\"";
        appendInteger(out, weight);
        out += "\"/>\n";
        sink.flushIfLarge();
    });
    out += "    </edges>\n  </graph>\n</gexf>\n";
    sink.commit();
}
