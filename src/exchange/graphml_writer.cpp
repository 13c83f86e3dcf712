// GraphML with data keys for name, x, y (nodes) and weight (edges), declared with
// attr.name/attr.type so that networkx, yEd and Gephi read them. Node ids are "n" and the
// position, so they never collide whatever the names.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "platform/xml_writing.h"

// Writes the nodes first and the edges after them, into one text buffer that is emptied along the
// way, so memory need not hold the whole document. An empty `placed` means that every vertex has a
// position; otherwise it needs an element for each vertex, because the lookup is unchecked.
void writeGraphML(const TGraf& graph, const std::string& path, const std::vector<bool>& placed)
{
    checkNames(graph, path, "GraphML", allowedInXml);

    TextSink sink(path);
    // A reference to the sink's own buffer, not a copy: appended text must land where flushIfLarge
    // and commit work on it.
    std::string& out = sink.text;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
           "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
           "  <key id=\"name\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>\n"
           "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>\n"
           "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>\n"
           "  <key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n"
           "  <graph id=\"G\" edgedefault=\"directed\">\n";
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += "    <node id=\"n";
        // Counted before use, so the first node is n1. The edges below name their ends by number
        // alone and must count the same way.
        appendInteger(out, ++position);
        out += "\"><data key=\"name\">";
        appendXmlText(out, v->Nazov);
        out += "</data>";
        // Ids count from 1, `placed` from 0: node n3 looks at placed[2]. An unplaced vertex gets
        // neither x nor y.
        if (placed.empty() || placed[static_cast<std::size_t>(position - 1)]) {
            out += "<data key=\"x\">";
            appendInteger(out, v->X);
            out += "</data><data key=\"y\">";
            appendInteger(out, v->Y);
            out += "</data>";
        }
        out += "</node>\n";
        sink.flushIfLarge();
    }
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += "    <edge source=\"n";
        appendInteger(out, source);
        out += "\" target=\"n";
        appendInteger(out, target);
        out += "\"><data key=\"weight\">";
        appendInteger(out, weight);
        out += "</data></edge>\n";
        sink.flushIfLarge();
    });
    out += "  </graph>\n</graphml>\n";
    // Comes last, after the closing tags; an exception on the way leaves without reaching it.
    sink.commit();
}
