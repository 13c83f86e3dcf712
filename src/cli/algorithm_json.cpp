// The results of spusti as one JSON object for scripts and graders: ASCII keys, vertices as
// positions from 1, null for none or unreachable. Written in ASCII (other characters as \u
// escapes), so that the terminal-safe output leaves it as it is.

#include "cli/algorithm_run.h"
#include "platform/throwing_allocator.h"
#include "platform/utf8.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <type_traits>

namespace {
using Buffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, ThrowingAllocator>;
using Writer = rapidjson::Writer<Buffer, rapidjson::UTF8<>, rapidjson::ASCII<>, ThrowingAllocator>;

// JSON carries text only: a byte of a name that is not UTF-8 (a .dat file may hold one) becomes
// U+FFFD, and the position still tells the vertex.
std::string jsonText(const std::string& name)
{
    // Decodes one character at a time and writes it again. A length of 0 marks an invalid
    // sequence: one byte is skipped and replaced, so the loop still advances. The bytes 41 FF 42
    // become A, U+FFFD, B, and two stray bytes give two replacements.
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    const auto* end = p + name.size();
    while (p != end) {
        char32_t c = 0;
        const int length = utf8Sequence(p, end, c);
        appendUtf8(out, length == 0 ? U'\uFFFD' : c);
        p += length == 0 ? 1 : length;
    }
    return out;
}

void key(Writer& w, const char* name)
{
    w.Key(name);
}

void position(Writer& w, std::int32_t index)
{
    // A negative index means no vertex. Index 0 is written as 1 and -1 as null.
    if (index < 0)
        w.Null();
    else
        w.Int(index + 1);
}

void positions(Writer& w, const std::vector<std::int32_t>& vertices)
{
    // An empty list is written as [], not as null; callers that want null test for emptiness
    // themselves.
    w.StartArray();
    for (const std::int32_t v : vertices)
        position(w, v);
    w.EndArray();
}

void optionalNumber(Writer& w, const std::optional<std::int64_t>& n)
{
    if (n)
        w.Int64(*n);
    else
        w.Null();
}

// [u, v, …] of an edge, positions from 1.
void edgeStart(Writer& w, const AlgorithmEdge& e)
{
    // Leaves the array open so that the caller can append more values. Each caller must close it
    // with EndArray, or the JSON is malformed.
    w.StartArray();
    w.Int(e.source + 1);
    w.Int(e.target + 1);
}

// One overload of write exists for each result type, and std::visit in algorithmJson selects among
// them. A new type in the variant does not compile until it has an overload.
void write(Writer& w, const AlgorithmRun&, const BreadthFirstResult& r)
{
    key(w, "poradie");
    positions(w, r.order);
    key(w, "uroven");
    w.StartArray();
    // Levels are counts of edges, not positions, so they are not raised by 1: the start has 0, its
    // neighbours 1, and an unreached vertex, stored as a negative number, gets null.
    for (const std::int32_t l : r.level) {
        if (l < 0)
            w.Null();
        else
            w.Int(l);
    }
    w.EndArray();
    key(w, "rodic");
    positions(w, r.parent);
}

const char* kindKey(EdgeKind kind)
{
    // There is no default case, so a compiler can warn when a new kind is left out. The return
    // after the switch covers a value outside the enum.
    switch (kind) {
    case EdgeKind::Tree:
        return "stromova";
    case EdgeKind::Back:
        return "spatna";
    case EdgeKind::Forward:
        return "dopredna";
    case EdgeKind::Cross:
        return "priecna";
    }
    return "";
}

void write(Writer& w, const AlgorithmRun& run, const DepthFirstResult& r)
{
    // The clock starts at 1, which leaves 0 free to mean never reached. With a search from vertex
    // 1, the single edge 1→2 and an unreachable vertex 3, the times are [1,2,null] for discovery
    // and [4,3,null] for finishing.
    const auto times = [&](const char* name, const std::vector<std::int32_t>& t) {
        key(w, name);
        w.StartArray();
        for (const std::int32_t v : t) {
            if (v == 0)
                w.Null();
            else
                w.Int(v);
        }
        w.EndArray();
    };
    times("objavenie", r.discovered);
    times("dokoncenie", r.finished);
    key(w, "rodic");
    positions(w, r.parent);
    key(w, "hrany");
    w.StartArray();
    // An entry has three parts, such as [1,2,"stromova"].
    for (const ClassifiedEdge& c : r.edges) {
        edgeStart(w, run.graph.edge(c.edge));
        w.String(kindKey(c.kind));
        w.EndArray();
    }
    w.EndArray();
}

void write(Writer& w, const AlgorithmRun& run, const SingleSourcePaths& r)
{
    // A negative cycle makes the distances and predecessors meaningless, so each key then holds a
    // single null in place of its array. The keys stay, and a script can rely on finding them.
    const bool cycle = !r.negativeCycle.empty();
    key(w, "vzdialenost");
    if (cycle) {
        w.Null();
    } else {
        w.StartArray();
        for (const std::optional<std::int64_t>& d : r.distance)
            optionalNumber(w, d);
        w.EndArray();
    }
    key(w, "predchodca");
    if (cycle)
        w.Null();
    else
        positions(w, r.predecessor);
    // Dijkstra and Bellman-Ford share this result type, so the algorithm decides the key: the
    // settling order for the first, the negative cycle or null for the second.
    if (run.algorithm == Algorithm::Dijkstra) {
        key(w, "poradie");
        positions(w, r.settled);
    } else {
        key(w, "zaporny_cyklus");
        if (cycle)
            positions(w, r.negativeCycle);
        else
            w.Null();
    }
    // The key is present only when a target was given. Null then means that compute() found no
    // path, either because the target is unreachable or because there is a negative cycle.
    if (run.to) {
        key(w, "cesta");
        if (run.path.empty())
            w.Null();
        else
            positions(w, run.path);
    }
}

void write(Writer& w, const AlgorithmRun&, const AllPairsPaths& r)
{
    // Writes n rows of n cells from a flat array stored row by row: with n = 3, row 1 and column 2
    // give index 5. The factors are widened before multiplying so that the product is not computed
    // in 32 bits. The cell callback must write exactly one value.
    const auto matrix = [&](const char* name, const auto& cell) {
        key(w, name);
        w.StartArray();
        for (std::int32_t i = 0; i < r.n; ++i) {
            w.StartArray();
            for (std::int32_t j = 0; j < r.n; ++j)
                cell(static_cast<std::size_t>(i) * static_cast<std::size_t>(r.n) +
                     static_cast<std::size_t>(j));
            w.EndArray();
        }
        w.EndArray();
    };
    matrix("vzdialenosti", [&](std::size_t k) { optionalNumber(w, r.distance[k]); });
    matrix("nasledovnici", [&](std::size_t k) { position(w, r.successor[k]); });
    // Both matrices are written whatever this flag says, so a reader has to look at it before
    // using them.
    key(w, "zaporny_cyklus");
    w.Bool(r.negativeCycle);
}

void write(Writer& w, const AlgorithmRun&, const Components& r)
{
    key(w, "silne");
    w.StartArray();
    // Gives one inner array for each component, for example [[1,3],[2]]. Of the weak components
    // only the number is reported.
    for (const std::vector<std::int32_t>& c : r.strong)
        positions(w, c);
    w.EndArray();
    key(w, "slabych");
    w.Int(r.weakCount);
}

void write(Writer& w, const AlgorithmRun&, const TopologicalResult& r)
{
    // Exactly one of the two keys is written, and which one it is tells a script whether an
    // ordering exists.
    if (r.cycle.empty()) {
        key(w, "poradie");
        positions(w, r.order);
    } else {
        key(w, "cyklus");
        positions(w, r.cycle);
    }
}

void write(Writer& w, const AlgorithmRun& run, const SpanningForest& r)
{
    key(w, "hrany");
    w.StartArray();
    // The result holds edge indexes; the ends and the weight come from the graph, giving [source,
    // target, weight].
    for (const std::int32_t e : r.edges) {
        const AlgorithmEdge& edge = run.graph.edge(e);
        edgeStart(w, edge);
        w.Int(edge.weight);
        w.EndArray();
    }
    w.EndArray();
    key(w, "vaha");
    // The total is written in 64 bits, because a sum of many edge weights can outgrow the 32-bit
    // range.
    w.Int64(r.weight);
}

void write(Writer& w, const AlgorithmRun& run, const MaximumFlow& r)
{
    key(w, "hodnota");
    w.Int64(r.value);
    key(w, "toky");
    w.StartArray();
    // r.flow runs parallel to the graph's edges, so the loop goes by index. Edges without flow are
    // left out, and an edge missing from the list carries 0.
    for (std::int32_t e = 0; e < run.graph.edgeCount(); ++e) {
        const std::int64_t f = r.flow[static_cast<std::size_t>(e)];
        if (f == 0)
            continue;
        edgeStart(w, run.graph.edge(e));
        w.Int64(f);
        w.EndArray();
    }
    w.EndArray();
    key(w, "rez");
    positions(w, r.sourceSide);
    key(w, "hrany_rezu");
    w.StartArray();
    // A cut edge has only its two ends, so the array opened by edgeStart is closed at once.
    for (const std::int32_t e : r.cutEdges) {
        edgeStart(w, run.graph.edge(e));
        w.EndArray();
    }
    w.EndArray();
}
} // namespace

std::string algorithmJson(const AlgorithmRun& run)
{
    // The writer keeps a reference to the buffer, so the buffer is declared first and outlives it.
    Buffer buffer;
    Writer w(buffer);
    w.StartObject();
    key(w, "algoritmus");
    // Kept in a variable so that the pointer passed to the writer stays valid during the call.
    const std::string name = declarationOf(run.algorithm).name.toStdString();
    w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    key(w, "vrcholy");
    w.StartArray();
    for (const std::string& n : run.names) {
        const std::string text = jsonText(n);
        // The length is given explicitly, so a zero byte inside a name does not cut it short.
        w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    w.EndArray();
    // Ends that were not given are left out altogether, not written as null.
    if (run.from) {
        key(w, "od");
        position(w, *run.from);
    }
    if (run.to) {
        key(w, "do");
        position(w, *run.to);
    }
    // Adds the algorithm's own keys to the object that is still open, after the common ones.
    std::visit([&](const auto& r) { write(w, run, r); }, run.result);
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}
