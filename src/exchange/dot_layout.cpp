/*
 * Runs neato on the caller's graph, measures the extent of the resulting node coordinates, then
 * scales and centres them in the surface less its margins. The layout is attached to the graph
 * only for the length of the call, and the graph stays the caller's.
 */
#include "exchange/dot_layout.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {
// The window's default surface; the margins leave room for the circles (radius 10) and for
// the names, which are drawn from 35 left and 26 above their vertex.
constexpr double surfaceWidth = 706;
constexpr double surfaceHeight = 493;
constexpr double marginLeft = 45;
constexpr double marginRight = 60;
constexpr double marginTop = 36;
constexpr double marginBottom = 15;

// Lets unique_ptr free the context when the layout throws as well.
struct ContextFree
{
    void operator()(GVC_t* context) const { gvFreeContext(context); }
};
} // namespace

std::vector<std::pair<std::int32_t, std::int32_t>> layOutInSurface(Agraph_s* graph)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    if (agnnodes(graph) == 0)
        return out;
    const std::unique_ptr<GVC_t, ContextFree> context(gvContext());
    if (gvLayout(context.get(), graph, "neato") != 0)
        throw std::runtime_error("layout");
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (Agnode_t* n = agfstnode(graph); n != nullptr; n = agnxtnode(graph, n)) {
        minX = std::min(minX, ND_coord(n).x);
        maxX = std::max(maxX, ND_coord(n).x);
        minY = std::min(minY, ND_coord(n).y);
        maxY = std::max(maxY, ND_coord(n).y);
    }
    // The box is 601 by 442 pixels.
    const double boxWidth = surfaceWidth - marginLeft - marginRight;
    const double boxHeight = surfaceHeight - marginTop - marginBottom;
    double scale = 1;
    // One scale for both axes keeps the picture's shape: an extent of 300 by 100 takes min(2.003,
    // 4.42). An axis without extent sets no limit, and when neither has any, the scale stays 1,
    // since infinity times zero would make the positions NaN.
    if (maxX > minX || maxY > minY)
        scale = std::min(maxX > minX ? boxWidth / (maxX - minX) : INFINITY,
                         maxY > minY ? boxHeight / (maxY - minY) : INFINITY);
    // Centred in the box; Graphviz's y grows upwards, the surface's downwards.
    const double left = marginLeft + (boxWidth - (maxX - minX) * scale) / 2;
    // A lone vertex gets the box's centre, (345.5, 257), rounded to (346, 257).
    const double top = marginTop + (boxHeight - (maxY - minY) * scale) / 2;
    for (Agnode_t* n = agfstnode(graph); n != nullptr; n = agnxtnode(graph, n))
        out.emplace_back(
            static_cast<std::int32_t>(std::lround(left + (ND_coord(n).x - minX) * scale)),
            static_cast<std::int32_t>(std::lround(top + (maxY - ND_coord(n).y) * scale)));
    // Freed only after the coordinates are read, and while the context still exists.
    gvFreeLayout(context.get(), graph);
    return out;
}
