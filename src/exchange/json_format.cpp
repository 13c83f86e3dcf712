// networkx's node-link JSON. Written: {"directed", "multigraph", "graph", "nodes": [{"id",
// "name", "x", "y"}], "links": [{"source", "target", "weight"(, "key")}]}. Node ids are the
// positions, so they never collide whatever the names; a "key" numbers parallel edges as
// networkx does. Read: see json_reader.h.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"
#include "exchange/json_reader.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {
constexpr const char* formatName = "JSON";

void appendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[static_cast<unsigned char>(c) >> 4];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Whether any vertex has two edges to the same target.
bool hasParallelEdges(const TGraf& graph)
{
    std::vector<const TPolozka*> targets;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        targets.clear();
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            targets.push_back(e->Ciel);
        std::sort(targets.begin(), targets.end());
        if (std::adjacent_find(targets.begin(), targets.end()) != targets.end())
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<TGraf> readJson(const std::string& path, ReadReport* report)
{
    CollectedGraph graph = readNodeLinkJson(path);
    return buildCollectedGraph(graph, path, report);
}

void writeJson(const TGraf& graph, const std::string& path)
{
    checkNames(graph, path, formatName, anyCharacter);
    const bool multigraph = hasParallelEdges(graph);

    TextSink sink(path);
    std::string& out = sink.text;
    out += "{\"directed\": true, \"multigraph\": ";
    out += multigraph ? "true" : "false";
    out += ", \"graph\": {}, \"nodes\": [";
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out += position == 0 ? "\n" : ",\n";
        out += "{\"id\": ";
        appendInteger(out, ++position);
        out += ", \"name\": ";
        appendJsonString(out, v->Nazov);
        out += ", \"x\": ";
        appendInteger(out, v->X);
        out += ", \"y\": ";
        appendInteger(out, v->Y);
        out += '}';
        sink.flushIfLarge();
    }
    out += "\n], \"links\": [";
    bool first = true;
    std::unordered_map<std::int32_t, std::int32_t> keys; // of the current source's edges
    std::int32_t keysSource = 0;
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"source\": ";
        appendInteger(out, source);
        out += ", \"target\": ";
        appendInteger(out, target);
        out += ", \"weight\": ";
        appendInteger(out, weight);
        if (multigraph) {
            if (source != keysSource) {
                keys.clear();
                keysSource = source;
            }
            out += ", \"key\": ";
            appendInteger(out, keys[target]++);
        }
        out += '}';
        sink.flushIfLarge();
    });
    out += "\n]}\n";
    sink.commit();
}
