// The layout graph is made afresh from the vertices and edges alone: none of the file's
// attributes reach Graphviz, so a layout never opens a file the graph names (an image, a
// shape file, a font path) and measures no text.

#include "exchange/graph_layout.h"

#include "exchange/graphviz_messages.h"
#include "model/graph.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {
// The window's default surface; laid-out graphs fill it less the generators' margin.
constexpr double surfaceWidth = 706;
constexpr double surfaceHeight = 493;
constexpr double margin = polomerVrchola;

// Above this many vertices and edges together neato takes more than about three seconds here
// (its stress majorization grows with the square of the vertices) and sfdp, a multilevel
// force layout, takes over: 10,000 vertices in about a dozen seconds. sfdp ignores pinned
// vertices.
constexpr std::size_t largestForNeato = 1500;

// One Graphviz context for the whole run: its plugins (the text measuring one among them) keep
// state of their own that a freed and remade context left dangling (the fuzzer found a read
// of freed memory in the second layout of a process).
GVC_t* graphvizContext()
{
    static GVC_t* const context = gvContext();
    return context;
}

// The layout's data is freed with the graph, whether the layout succeeded or not.
struct LaidOutGraph
{
    Agraph_t* graph;
    ~LaidOutGraph()
    {
        gvFreeLayout(graphvizContext(), graph);
        agclose(graph);
    }
};

void setDefault(Agraph_t* graph, int kind, const char* name, const std::string& value)
{
    agattr(graph, kind, const_cast<char*>(name), const_cast<char*>(value.c_str()));
}

struct Box
{
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    void add(double x, double y)
    {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// The box (y down) where vertices laid out without a pin go: the default surface less the
// margin when none is placed, else the placed vertices' box grown to at least that size.
Box targetBox(const CollectedGraph& collected)
{
    Box placed;
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (collected.placed[i])
            placed.add(collected.coordinates[2 * i], collected.coordinates[2 * i + 1]);
    }
    // The generators' box: centres from the margin to one pixel short of the margin from the
    // far edge (Random(W - 2 * margin) + margin), as rhk31-graf --prisposob fits them too.
    const double width = surfaceWidth - 2 * margin - 1;
    const double height = surfaceHeight - 2 * margin - 1;
    if (!std::isfinite(placed.minX))
        return {margin, margin + width, margin, margin + height};
    const double growX = std::max(0.0, width - (placed.maxX - placed.minX)) / 2;
    const double growY = std::max(0.0, height - (placed.maxY - placed.minY)) / 2;
    return {placed.minX - growX, placed.maxX + growX, placed.minY - growY, placed.maxY + growY};
}
} // namespace

std::string layOutUnplaced(CollectedGraph& collected, const std::string& fileName)
{
    const std::size_t count = collected.names.size();
    const bool anyPlaced =
        std::find(collected.placed.begin(), collected.placed.end(), true) != collected.placed.end();
    const std::string engine = count + collected.edges.size() > largestForNeato ? "sfdp" : "neato";
    // sfdp moves pinned vertices too: it lays out all and only the others' places are taken.
    const bool pinned = anyPlaced && engine == "neato";

    const GraphvizMessages messages;
    GVC_t* const context = graphvizContext();
    const LaidOutGraph laidOutGraph{agopen(const_cast<char*>("g"), Agundirected, nullptr)};
    Agraph_t* const graph = laidOutGraph.graph;
    // Nodes are points the size of a vertex's circle; no text is measured.
    setDefault(graph, AGNODE, "label", "");
    setDefault(graph, AGNODE, "shape", "circle");
    setDefault(graph, AGNODE, "fixedsize", "true");
    const std::string diameterInches = std::to_string(2.0 * polomerVrchola / 72);
    setDefault(graph, AGNODE, "width", diameterInches);
    setDefault(graph, AGNODE, "height", diameterInches);
    Agsym_t* pos = agattr(graph, AGNODE, const_cast<char*>("pos"), const_cast<char*>(""));
    Agsym_t* pin = agattr(graph, AGNODE, const_cast<char*>("pin"), const_cast<char*>("false"));
    if (pinned) {
        // Pinned positions are the file's own pixels, taken as points, and stay where they are.
        setDefault(graph, AGRAPH, "inputscale", "72");
        setDefault(graph, AGRAPH, "notranslate", "true");
    }

    std::vector<Agnode_t*> nodes(count);
    for (std::size_t i = 0; i < count; ++i) {
        nodes[i] = agnode(graph, const_cast<char*>(std::to_string(i).c_str()), 1);
        if (pinned && collected.placed[i]) {
            // Graphviz's y grows upwards, the surface's downwards.
            const std::string place =
                std::to_string(collected.coordinates[2 * i]) + "," +
                std::to_string(-static_cast<std::int64_t>(collected.coordinates[2 * i + 1]));
            agxset(nodes[i], pos, const_cast<char*>(place.c_str()));
            agxset(nodes[i], pin, const_cast<char*>("true"));
        }
    }
    for (const CollectedGraph::Edge& e : collected.edges)
        agedge(graph, nodes[static_cast<std::size_t>(e.source)],
               nodes[static_cast<std::size_t>(e.target)], nullptr, 1);

    const int failed = gvLayout(context, graph, engine.c_str());
    if (failed != 0 || messages.anyError()) {
        std::string text = messages.text();
        throw FileError("Graf zo súboru „" + fileName +
                        "“ sa nepodarilo rozmiestniť: Graphviz ho odmietol" +
                        (text.empty() ? "." : " (" + text + ")."));
    }

    double scale = 1, left = 0, top = 0;
    if (!pinned) {
        // Scaled and centred into the target box; Graphviz's y grows upwards.
        Box laidOut;
        for (Agnode_t* n : nodes)
            laidOut.add(ND_coord(n).x, ND_coord(n).y);
        const Box target = targetBox(collected);
        const double boxWidth = target.maxX - target.minX;
        const double boxHeight = target.maxY - target.minY;
        scale = std::min(
            laidOut.maxX > laidOut.minX ? boxWidth / (laidOut.maxX - laidOut.minX) : INFINITY,
            laidOut.maxY > laidOut.minY ? boxHeight / (laidOut.maxY - laidOut.minY) : INFINITY);
        if (!std::isfinite(scale))
            scale = 1;
        left = target.minX + (boxWidth - (laidOut.maxX - laidOut.minX) * scale) / 2 -
               laidOut.minX * scale;
        top = target.minY + (boxHeight - (laidOut.maxY - laidOut.minY) * scale) / 2 +
              laidOut.maxY * scale;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (collected.placed[i])
            continue;
        const pointf at = ND_coord(nodes[i]);
        collected.coordinates[2 * i] = static_cast<std::int32_t>(std::lround(left + at.x * scale));
        collected.coordinates[2 * i + 1] =
            static_cast<std::int32_t>(std::lround(top - at.y * scale));
        collected.placed[i] = true;
    }
    return engine;
}
