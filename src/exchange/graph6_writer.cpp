// graph6, sparse6 and digraph6 as networkx writes them: the header, then the graph on one
// line. They carry only the vertices' count and the edges: names, positions and weights are
// lost (writeGraph counts the weights other than 1 for a warning). graph6 and sparse6 are
// undirected: a graph is written only when each edge u→v has a v→u of the same weight (a loop
// is its own), and the pair is one edge of the file; graph6 has neither loops nor parallel
// edges (sparse6 has both), digraph6 has loops but no parallel edges.

#include "exchange/exchange_formats.h"
#include "exchange/exchange_support.h"
#include "exchange/graph_exchange.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
struct Edge
{
    std::int32_t low, high, weight; // positions from 0
    friend bool operator<(const Edge& a, const Edge& b)
    {
        return std::tie(a.high, a.low, a.weight) < std::tie(b.high, b.low, b.weight);
    }
    friend bool operator==(const Edge&, const Edge&) = default;
};

// Six bits a printable byte, as all three formats pack them.
class BitWriter
{
public:
    explicit BitWriter(TextSink& sink) : sink_(sink) {}
    void put(bool bit)
    {
        value_ = value_ << 1 | (bit ? 1 : 0);
        if (++count_ == 6)
            flush();
    }
    void put(std::int64_t value, int bits)
    {
        for (int b = bits - 1; b >= 0; --b)
            put((value >> b & 1) != 0);
    }
    std::int64_t pending() const { return count_; }
    // Pads the last byte with `fill`.
    void finish(bool fill)
    {
        while (count_ != 0)
            put(fill);
    }

private:
    void flush()
    {
        sink_.text += static_cast<char>(63 + value_);
        sink_.flushIfLarge();
        value_ = 0;
        count_ = 0;
    }
    TextSink& sink_;
    int value_ = 0;
    int count_ = 0;
};

void appendVertexCount(std::string& out, std::int64_t n)
{
    int bytes = 0;
    if (n <= 62) {
        bytes = 1;
    } else if (n <= 258047) {
        out += '~';
        bytes = 3;
    } else {
        out += "~~";
        bytes = 6;
    }
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>(63 + (n >> (6 * i) & 63));
}

std::string vertex(const TGraf& graph, std::int32_t position)
{
    return std::to_string(position + 1) + " („" + graph.DajVrchol(position + 1)->Nazov + "“)";
}

// Every edge u→v with the v→u of the same weight beside it as one undirected edge, each loop
// alone; sorted by their higher and then lower end. Refused, naming the edge, when some edge
// has no partner.
std::vector<Edge> undirectedEdges(const TGraf& graph, const std::string& path, const char* format)
{
    std::vector<Edge> forward, backward;
    graph.PreKazduHranu([&](std::int32_t s, std::int32_t t, std::int32_t w) {
        --s;
        --t;
        (s <= t ? forward : backward).push_back({std::min(s, t), std::max(s, t), w});
    });
    std::vector<Edge> loops;
    std::erase_if(forward, [&](const Edge& e) {
        if (e.low == e.high)
            loops.push_back(e);
        return e.low == e.high;
    });
    std::sort(forward.begin(), forward.end());
    std::sort(backward.begin(), backward.end());
    const auto [f, b] =
        std::mismatch(forward.begin(), forward.end(), backward.begin(), backward.end());
    if (f != forward.end() || b != backward.end()) {
        // The first edge whose partner is missing: the smaller of the two where they part.
        const bool fromForward = b == backward.end() || (f != forward.end() && *f < *b);
        const Edge& e = fromForward ? *f : *b;
        const std::int32_t source = fromForward ? e.low : e.high;
        const std::int32_t target = fromForward ? e.high : e.low;
        throw unwritableGraph(
            path, std::string("formát ") + format +
                      " zapisuje len neorientované grafy a hrana z vrchola " +
                      vertex(graph, source) + " do vrchola " + vertex(graph, target) +
                      " s ohodnotením " + std::to_string(e.weight) +
                      " nemá opačnú hranu s rovnakým ohodnotením; orientovaný graf zapíšte do "
                      "súboru s príponou .d6 (digraph6).");
    }
    forward.insert(forward.end(), loops.begin(), loops.end());
    std::sort(forward.begin(), forward.end());
    return forward;
}

std::int64_t otherWeights(const TGraf& graph)
{
    std::int64_t count = 0;
    graph.PreKazduHranu([&](std::int32_t, std::int32_t, std::int32_t w) { count += w != 1; });
    return count;
}

void start(TextSink& sink, const char* header, const TGraf& graph)
{
    sink.text += header;
    appendVertexCount(sink.text, graph.PocetVrcholov);
}
} // namespace

void writeGraph6(const TGraf& graph, const std::string& path, WriteReport* report)
{
    const std::vector<Edge> edges = undirectedEdges(graph, path, "graph6");
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].low == edges[i].high)
            throw unwritableGraph(path, "formát graph6 nedokáže zapísať slučku (vrchol " +
                                            vertex(graph, edges[i].low) +
                                            "); slučky a rovnobežné hrany zapisuje sparse6 "
                                            "(prípona .s6).");
        if (i > 0 && edges[i].low == edges[i - 1].low && edges[i].high == edges[i - 1].high)
            throw unwritableGraph(path, "formát graph6 nedokáže zapísať rovnobežné hrany (medzi "
                                        "vrcholmi " +
                                            vertex(graph, edges[i].low) + " a " +
                                            vertex(graph, edges[i].high) +
                                            "); slučky a rovnobežné hrany zapisuje sparse6 "
                                            "(prípona .s6).");
    }
    if (report != nullptr)
        report->lostWeights = otherWeights(graph);
    TextSink sink(path);
    start(sink, ">>graph6<<", graph);
    BitWriter bits(sink);
    auto next = edges.begin();
    for (std::int32_t column = 1; column < graph.PocetVrcholov; ++column) {
        for (std::int32_t row = 0; row < column; ++row) {
            const bool edge = next != edges.end() && next->high == column && next->low == row;
            next += edge ? 1 : 0;
            bits.put(edge);
        }
    }
    bits.finish(false);
    sink.text += '\n';
    sink.commit();
}

void writeSparse6(const TGraf& graph, const std::string& path, WriteReport* report)
{
    const std::vector<Edge> edges = undirectedEdges(graph, path, "sparse6");
    if (report != nullptr)
        report->lostWeights = otherWeights(graph);
    const std::int32_t n = graph.PocetVrcholov;
    int k = 0;
    while ((std::int64_t{1} << k) < n)
        ++k;
    TextSink sink(path);
    start(sink, ">>sparse6<<:", graph);
    BitWriter bits(sink);
    std::int32_t current = 0;
    for (const Edge& e : edges) {
        if (e.high == current) {
            bits.put(false);
        } else if (e.high == current + 1) {
            ++current;
            bits.put(true);
        } else {
            current = e.high;
            bits.put(true);
            bits.put(e.high, k);
            bits.put(false);
        }
        bits.put(e.low, k);
    }
    // Padding with ones could read as one more edge to vertex n-1 when k bits fit in it and n
    // is a power of two; a zero bit first keeps it out.
    const std::int64_t padding = (6 - bits.pending()) % 6;
    if (k < 6 && n == (std::int64_t{1} << k) && padding >= k && current < n - 1)
        bits.put(false);
    bits.finish(true);
    sink.text += '\n';
    sink.commit();
}

void writeDigraph6(const TGraf& graph, const std::string& path, WriteReport* report)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    graph.PreKazduHranu(
        [&](std::int32_t s, std::int32_t t, std::int32_t) { edges.emplace_back(s - 1, t - 1); });
    std::sort(edges.begin(), edges.end());
    if (const auto twice = std::adjacent_find(edges.begin(), edges.end()); twice != edges.end())
        throw unwritableGraph(
            path, "formát digraph6 nedokáže zapísať rovnobežné hrany (z vrchola " +
                      vertex(graph, twice->first) + " do vrchola " + vertex(graph, twice->second) +
                      "); zapíšte graf do formátu, ktorý ich nesie, "
                      "napríklad .gml.");
    if (report != nullptr)
        report->lostWeights = otherWeights(graph);
    TextSink sink(path);
    start(sink, ">>digraph6<<&", graph);
    BitWriter bits(sink);
    auto next = edges.begin();
    for (std::int32_t row = 0; row < graph.PocetVrcholov; ++row) {
        for (std::int32_t column = 0; column < graph.PocetVrcholov; ++column) {
            const bool edge = next != edges.end() && next->first == row && next->second == column;
            next += edge ? 1 : 0;
            bits.put(edge);
        }
    }
    bits.finish(false);
    sink.text += '\n';
    sink.commit();
}
