#include "exchange/graph_layout.h"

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

struct ContextFree
{
    void operator()(GVC_t* context) const { gvFreeContext(context); }
};

struct GraphClose
{
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

} // namespace

std::string layOutUnplaced(CollectedGraph& collected, const std::string& fileName)
{
    const std::size_t count = collected.names.size();
    const bool anyPlaced =
        std::find(collected.placed.begin(), collected.placed.end(), true) != collected.placed.end();
    const std::string engine = "neato";

    const std::unique_ptr<GVC_t, ContextFree> context(gvContext());
    const std::unique_ptr<Agraph_t, GraphClose> graph(
        agopen(const_cast<char*>("g"), Agundirected, nullptr));
    // Nodes are points the size of a vertex's circle; no text is measured.
    agattr(graph.get(), AGNODE, const_cast<char*>("label"), const_cast<char*>(""));
    agattr(graph.get(), AGNODE, const_cast<char*>("shape"), const_cast<char*>("circle"));
    agattr(graph.get(), AGNODE, const_cast<char*>("fixedsize"), const_cast<char*>("true"));
    const std::string diameterInches = std::to_string(2.0 * polomerVrchola / 72);
    agattr(graph.get(), AGNODE, const_cast<char*>("width"),
           const_cast<char*>(diameterInches.c_str()));
    agattr(graph.get(), AGNODE, const_cast<char*>("height"),
           const_cast<char*>(diameterInches.c_str()));
    Agsym_t* pos = agattr(graph.get(), AGNODE, const_cast<char*>("pos"), const_cast<char*>(""));
    Agsym_t* pin =
        agattr(graph.get(), AGNODE, const_cast<char*>("pin"), const_cast<char*>("false"));
    if (anyPlaced) {
        // Pinned positions are the file's own pixels, taken as points, and stay where they are.
        agattr(graph.get(), AGRAPH, const_cast<char*>("inputscale"), const_cast<char*>("72"));
        agattr(graph.get(), AGRAPH, const_cast<char*>("notranslate"), const_cast<char*>("true"));
    }

    std::vector<Agnode_t*> nodes(count);
    for (std::size_t i = 0; i < count; ++i) {
        nodes[i] = agnode(graph.get(), const_cast<char*>(std::to_string(i).c_str()), 1);
        if (collected.placed[i]) {
            // Graphviz's y grows upwards, the surface's downwards.
            const std::string place =
                std::to_string(collected.coordinates[2 * i]) + "," +
                std::to_string(-static_cast<std::int64_t>(collected.coordinates[2 * i + 1]));
            agxset(nodes[i], pos, const_cast<char*>(place.c_str()));
            agxset(nodes[i], pin, const_cast<char*>("true"));
        }
    }
    for (const CollectedGraph::Edge& e : collected.edges)
        agedge(graph.get(), nodes[static_cast<std::size_t>(e.source)],
               nodes[static_cast<std::size_t>(e.target)], nullptr, 1);

    if (gvLayout(context.get(), graph.get(), engine.c_str()) != 0)
        throw FileError("Graf zo súboru „" + fileName +
                        "“ sa nepodarilo rozmiestniť: Graphviz ho odmietol.");

    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (Agnode_t* n : nodes) {
        minX = std::min(minX, ND_coord(n).x);
        maxX = std::max(maxX, ND_coord(n).x);
        minY = std::min(minY, ND_coord(n).y);
        maxY = std::max(maxY, ND_coord(n).y);
    }
    double scale = 1, left = 0, top = 0;
    if (!anyPlaced) {
        const double boxWidth = surfaceWidth - 2 * margin;
        const double boxHeight = surfaceHeight - 2 * margin;
        scale = std::min(maxX > minX ? boxWidth / (maxX - minX) : INFINITY,
                         maxY > minY ? boxHeight / (maxY - minY) : INFINITY);
        if (!std::isfinite(scale))
            scale = 1;
        left = margin + (boxWidth - (maxX - minX) * scale) / 2 - minX * scale;
        top = margin + (boxHeight - (maxY - minY) * scale) / 2 + maxY * scale;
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
    gvFreeLayout(context.get(), graph.get());
    return engine;
}
