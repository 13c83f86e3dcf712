// The layout graph is made afresh from the vertices and edges alone: none of the file's
// attributes reach Graphviz, so a layout never opens a file the graph names (an image, a
// shape file, a font path) and measures no text.

#include "exchange/graph_layout.h"

#include "exchange/graphviz_messages.h"
#include "model/graph.h"
#include "platform/progress.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {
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

// Where vertices laid out without a pin go: the generators' box of the default surface when
// none is placed, else the placed vertices' box grown to at least that size.
TPlochaStredov targetBox(const CollectedGraph& collected)
{
    const TPlochaStredov surface = PlochaStredov(sirkaPlochy, vyskaPlochy);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double minX = infinity, maxX = -infinity, minY = infinity, maxY = -infinity;
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (!collected.placed[i])
            continue;
        minX = std::min<double>(minX, collected.coordinates[2 * i]);
        maxX = std::max<double>(maxX, collected.coordinates[2 * i]);
        minY = std::min<double>(minY, collected.coordinates[2 * i + 1]);
        maxY = std::max<double>(maxY, collected.coordinates[2 * i + 1]);
    }
    if (!std::isfinite(minX))
        return surface;
    const double width = std::max(surface.Sirka, maxX - minX);
    const double height = std::max(surface.Vyska, maxY - minY);
    return {(minX + maxX - width) / 2, (minY + maxY - height) / 2, width, height};
}
} // namespace

std::string layOutUnplaced(CollectedGraph& collected, const std::string& fileName)
{
    const std::size_t count = collected.names.size();
    const bool anyPlaced =
        std::find(collected.placed.begin(), collected.placed.end(), true) != collected.placed.end();
    std::string engine = count + collected.edges.size() > largestForNeato ? "sfdp" : "neato";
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
            const std::string place = shortestDecimal(collected.coordinates[2 * i]) + "," +
                                      shortestDecimal(-collected.coordinates[2 * i + 1]);
            agxset(nodes[i], pos, const_cast<char*>(place.c_str()));
            agxset(nodes[i], pin, const_cast<char*>("true"));
        }
    }
    for (const CollectedGraph::Edge& e : collected.edges)
        agedge(graph, nodes[static_cast<std::size_t>(e.source)],
               nodes[static_cast<std::size_t>(e.target)], nullptr, 1);

    int failed;
    {
        // Graphviz says nothing of how far it is; the step has no total.
        const ProgressScope layout(ProgressStep::Layout, 0, fileName);
        failed = gvLayout(context, graph, engine.c_str());
    }
    if (failed != 0 || messages.anyError()) {
        std::string text = messages.text();
        throw FileError("Graf zo súboru „" + fileName +
                        "“ sa nepodarilo rozmiestniť: Graphviz ho odmietol" +
                        (text.empty() ? "." : " (" + text + ")."));
    }

    // Graphviz's y grows upwards, the surface's downwards.
    std::vector<double> points;
    for (Agnode_t* n : nodes) {
        points.push_back(ND_coord(n).x);
        points.push_back(-ND_coord(n).y);
    }
    // Pinned vertices stay where they are and the others come in the same frame; otherwise
    // the layout is scaled and centred into its box.
    if (!pinned)
        VlozDoPlochy(points, targetBox(collected));
    for (std::size_t i = 0; i < count; ++i) {
        if (collected.placed[i])
            continue;
        collected.coordinates[2 * i] = points[2 * i];
        collected.coordinates[2 * i + 1] = points[2 * i + 1];
        collected.placed[i] = true;
    }
    return engine;
}
