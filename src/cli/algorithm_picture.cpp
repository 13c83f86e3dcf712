// What a picture of spusti draws over the graph. The colours differ in lightness as well as
// in hue, and the widths differ, so that a greyscale print still tells them apart.

#include "cli/algorithm_run.h"

#include <type_traits>

namespace {
constexpr TColor treeBlue{0, 90, 200};     // a search tree, shortest paths, a forest, a flow
constexpr TColor pathOrange{235, 125, 0};  // the path to --do, the edges of a minimum cut
constexpr TColor cycleRed{200, 0, 0};      // a negative cycle, a cycle with no order
constexpr TColor startYellow{255, 215, 0}; // --od: the start or the source
constexpr TColor endViolet{190, 150, 230}; // --do: the sink
constexpr TColor unreachedGrey{205, 205, 205};
constexpr TColor sourceSideBlue{160, 205, 255};
// Strong components: light and dark alternate, so that neighbours in the list differ in grey
// too.
constexpr TColor componentColors[] = {
    {255, 225, 120}, {70, 150, 220},  {190, 235, 160}, {200, 90, 90},   {200, 170, 240},
    {40, 140, 100},  {255, 190, 200}, {140, 100, 60},  {170, 230, 230}, {120, 120, 180}};

constexpr int treeWidth = 3;
constexpr int pathWidth = 5;
constexpr int cycleWidth = 4;

// Builds the TZvyraznenie that the draw overloads fill. Colours and labels have one slot per
// vertex, so a later call for the same vertex replaces the earlier one; edges are appended, so one
// edge can be listed twice. It keeps a reference to the run, which must outlive it.
class Highlight
{
public:
    explicit Highlight(const AlgorithmRun& run) : run_(run)
    {
        // One slot per vertex must exist before any draw runs, because color() and label() index
        // without growing the vectors.
        const auto n = static_cast<std::size_t>(run.graph.vertexCount());
        z_.FarbyVrcholov.resize(n);
        z_.Popisy.resize(n);
    }

    void edge(std::int32_t e, TColor color, int width, std::string text = {})
    {
        // A negative index stands for no edge, so callers can pass the result of a lookup such as
        // first() without testing it.
        if (e >= 0)
            z_.Hrany.push_back({e, color, width, std::move(text)});
    }
    // For drawings where weights count: of parallel edges u->v it takes the lightest, the same
    // choice cycleWeight makes for the text.
    std::int32_t lightest(std::int32_t u, std::int32_t v) const
    {
        return run_.graph.lightestEdge(u, v);
    }
    // The first edge u->v in u's list: the one a search goes along.
    std::int32_t first(std::int32_t u, std::int32_t v) const
    {
        // The edges leaving u have consecutive indices, from firstEdge(u) up to but not including
        // firstEdge(u + 1). For the last vertex this asks for firstEdge(vertexCount()).
        for (std::int32_t e = run_.graph.firstEdge(u); e < run_.graph.firstEdge(u + 1); ++e) {
            if (run_.graph.edge(e).target == v)
                return e;
        }
        return -1;
    }
    void cycle(const std::vector<std::int32_t>& vertices)
    {
        // The modulo closes the cycle: 2, 5, 7 gives the edges 2->5, 5->7 and 7->2, and a single
        // vertex gives its loop. An empty list draws nothing.
        for (std::size_t i = 0; i < vertices.size(); ++i)
            edge(lightest(vertices[i], vertices[(i + 1) % vertices.size()]), cycleRed, cycleWidth);
    }
    void path(const std::vector<std::int32_t>& vertices)
    {
        // Starting at 1 keeps i - 1 from wrapping, and a path of no or one vertex draws nothing.
        for (std::size_t i = 1; i < vertices.size(); ++i)
            edge(lightest(vertices[i - 1], vertices[i]), pathOrange, pathWidth);
    }
    void color(std::int32_t v, TColor c) { z_.FarbyVrcholov[static_cast<std::size_t>(v)] = c; }
    void label(std::int32_t v, std::string text)
    {
        z_.Popisy[static_cast<std::size_t>(v)] = std::move(text);
    }
    // Called after the other colours so that the ends replace them; when --od and --do are the
    // same vertex, the violet wins.
    void ends()
    {
        if (run_.from)
            color(*run_.from, startYellow);
        if (run_.to)
            color(*run_.to, endViolet);
    }
    // Moves the collected result out, so the object is spent afterwards.
    TZvyraznenie take() { return std::move(z_); }

private:
    const AlgorithmRun& run_;
    TZvyraznenie z_;
};

void draw(Highlight& h, const AlgorithmRun& run, const BreadthFirstResult& r)
{
    for (std::int32_t v = 0; v < run.graph.vertexCount(); ++v) {
        const auto i = static_cast<std::size_t>(v);
        // A negative level marks a vertex the search did not reach; it turns grey and gets no
        // label.
        if (r.level[i] < 0) {
            h.color(v, unreachedGrey);
            continue;
        }
        h.label(v, "ú=" + std::to_string(r.level[i]));
        if (r.parent[i] >= 0)
            h.edge(h.first(r.parent[i], v), treeBlue, treeWidth);
    }
    h.ends();
}

void draw(Highlight& h, const AlgorithmRun& run, const DepthFirstResult& r)
{
    // The result names its edges by index, so the right one of several parallel edges is drawn
    // with no lookup.
    for (const ClassifiedEdge& c : r.edges) {
        if (c.kind == EdgeKind::Tree)
            h.edge(c.edge, treeBlue, treeWidth);
    }
    for (std::int32_t v = 0; v < run.graph.vertexCount(); ++v) {
        const auto i = static_cast<std::size_t>(v);
        // Time 0 means never discovered; other vertices read as discovered/finished, for example
        // 2/7.
        if (r.discovered[i] == 0)
            h.color(v, unreachedGrey);
        else
            h.label(v, std::to_string(r.discovered[i]) + "/" + std::to_string(r.finished[i]));
    }
    h.ends();
}

void draw(Highlight& h, const AlgorithmRun& run, const SingleSourcePaths& r)
{
    // With a negative cycle the distances are not read at all: just the cycle and the ends are
    // shown.
    if (!r.negativeCycle.empty()) {
        h.cycle(r.negativeCycle);
        h.ends();
        return;
    }
    for (std::int32_t v = 0; v < run.graph.vertexCount(); ++v) {
        const auto i = static_cast<std::size_t>(v);
        if (!r.distance[i]) {
            h.color(v, unreachedGrey);
            continue;
        }
        h.label(v, "d=" + std::to_string(*r.distance[i]));
        if (r.predecessor[i] >= 0)
            h.edge(h.lightest(r.predecessor[i], v), treeBlue, treeWidth);
    }
    // The path's edges follow the tree's in the list, so an edge on both is there twice, blue and
    // then wider orange. Without --do the path is empty.
    h.path(run.path);
    h.ends();
}

void draw(Highlight& h, const AlgorithmRun& run, const AllPairsPaths& r)
{
    // Only what is wrong shows: the vertices on a negative cycle.
    for (std::int32_t v = 0; v < r.n; ++v) {
        // The diagonal of the row-major matrix, the distance from v to itself: for n = 4 and v = 2
        // the index is 2 * 4 + 2 = 10. Below zero, it proves a negative cycle through v.
        const std::optional<std::int64_t>& d =
            r.distance[static_cast<std::size_t>(v) * static_cast<std::size_t>(r.n) +
                       static_cast<std::size_t>(v)];
        if (d && *d < 0)
            h.color(v, cycleRed);
    }
    static_cast<void>(run);
}

void draw(Highlight& h, const AlgorithmRun&, const Components& r)
{
    for (std::size_t c = 0; c < r.strong.size(); ++c) {
        for (const std::int32_t v : r.strong[c]) {
            // The ten colours repeat: the eleventh component (c = 10) gets the first colour again,
            // and its label K11 tells it from K1.
            h.color(v, componentColors[c % std::size(componentColors)]);
            h.label(v, std::string(1, 'K').append(std::to_string(c + 1)));
        }
    }
}

void draw(Highlight& h, const AlgorithmRun&, const TopologicalResult& r)
{
    for (std::size_t i = 0; i < r.order.size(); ++i)
        h.label(r.order[i], std::to_string(i + 1) + ".");
    // The cycle is empty when an order exists, and then this adds nothing.
    h.cycle(r.cycle);
}

void draw(Highlight& h, const AlgorithmRun&, const SpanningForest& r)
{
    for (const std::int32_t e : r.edges)
        h.edge(e, treeBlue, pathWidth);
}

void draw(Highlight& h, const AlgorithmRun& run, const MaximumFlow& r)
{
    // Flow over capacity, for example 3/7; the edge's weight serves as its capacity.
    const auto flowText = [&](std::int32_t e) {
        return std::to_string(r.flow[static_cast<std::size_t>(e)]) + "/" +
               std::to_string(run.graph.edge(e).weight);
    };
    for (std::int32_t e = 0; e < run.graph.edgeCount(); ++e) {
        if (r.flow[static_cast<std::size_t>(e)] > 0)
            h.edge(e, treeBlue, treeWidth, flowText(e));
    }
    for (const std::int32_t e : r.cutEdges)
        h.edge(e, pathOrange, pathWidth, flowText(e));
    // Before ends(), or this blue would replace the yellow of a source listed on its own side.
    for (const std::int32_t v : r.sourceSide)
        h.color(v, sourceSideBlue);
    h.ends();
    // A flow run must have both ends set, since they are read here without a test.
    h.label(*run.from, "zdroj");
    h.label(*run.to, "stok");
}
} // namespace

TZvyraznenie algorithmHighlight(const AlgorithmRun& run)
{
    Highlight h(run);
    // The type held by the variant picks the draw overload, so a new kind of result does not
    // compile until it has one.
    std::visit([&](const auto& r) { draw(h, run, r); }, run.result);
    return h.take();
}
