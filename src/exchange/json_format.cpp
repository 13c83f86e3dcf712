// networkx's node-link JSON. Written by rapidjson::Writer, without blanks: {"directed",
// "multigraph", "graph", "nodes": [{"id", "name", "x", "y"}], "links": [{"source", "target",
// "weight"(, "key")}], "edges": [the same]}. The edges are written twice because networkx's
// node_link_graph looks for "links" up to 3.3 and for "edges" from 3.6 on: each reads its own
// with its default call. Node ids are the positions, so they never collide whatever the names;
// a "key" numbers parallel edges as networkx does. Read: see json_reader.h.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"
#include "exchange/json_reader.h"
#include "platform/throwing_allocator.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <rapidjson/writer.h>

namespace {
constexpr const char* formatName = "JSON";

// RapidJSON's output stream over a TextSink: the writer's text reaches the file in large pieces.
struct SinkStream
{
    using Ch = char;
    TextSink& sink;
    void Put(char c) { sink.text += c; }
    void Flush() {}
};

using JsonWriter =
    rapidjson::Writer<SinkStream, rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator>;

// The edges as the array `key`.
void writeEdges(const TGraf& graph, const char* key, bool multigraph, JsonWriter& out,
                TextSink& sink)
{
    out.Key(key);
    out.StartArray();
    std::unordered_map<std::int32_t, std::int32_t> keys; // of the current source's edges
    std::int32_t keysSource = 0;
    graph.PreKazduHranu([&](std::int32_t source, std::int32_t target, std::int32_t weight) {
        out.StartObject();
        out.Key("source");
        out.Int(source);
        out.Key("target");
        out.Int(target);
        out.Key("weight");
        out.Int(weight);
        if (multigraph) {
            if (source != keysSource) {
                keys.clear();
                keysSource = source;
            }
            out.Key("key");
            out.Int(keys[target]++);
        }
        out.EndObject();
        sink.flushIfLarge();
    });
    out.EndArray();
}
} // namespace

CollectedGraph readJson(const std::string& path)
{
    return readNodeLinkJson(path);
}

void writeJson(const TGraf& graph, const std::string& path, const std::vector<bool>& placed)
{
    checkNames(graph, path, formatName, anyCharacter);
    const bool multigraph = hasParallelEdges(graph);

    TextSink sink(path);
    SinkStream stream{sink};
    JsonWriter out(stream);
    out.StartObject();
    out.Key("directed");
    out.Bool(true);
    out.Key("multigraph");
    out.Bool(multigraph);
    out.Key("graph");
    out.StartObject();
    out.EndObject();
    out.Key("nodes");
    out.StartArray();
    std::int32_t position = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        out.StartObject();
        out.Key("id");
        out.Int(++position);
        out.Key("name");
        out.String(v->Nazov.data(), static_cast<rapidjson::SizeType>(v->Nazov.size()));
        if (placed.empty() || placed[static_cast<std::size_t>(position - 1)]) {
            out.Key("x");
            out.Int(v->X);
            out.Key("y");
            out.Int(v->Y);
        }
        out.EndObject();
        sink.flushIfLarge();
    }
    out.EndArray();
    for (const char* list : {"links", "edges"})
        writeEdges(graph, list, multigraph, out, sink);
    out.EndObject();
    sink.text += '\n';
    sink.commit();
}
