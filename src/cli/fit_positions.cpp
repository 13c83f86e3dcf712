#include "cli/fit_positions.h"

#include "model/graph.h"

#include <cmath>
#include <vector>

void fitPositions(TGraf& graph, std::int32_t width, std::int32_t height)
{
    // 32-bit positions and their differences are exact in a double.
    std::vector<double> points;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        points.push_back(v->X);
        points.push_back(v->Y);
    }
    VlozDoPlochy(points, PlochaStredov(width, height));
    std::size_t i = 0;
    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi), i += 2) {
        // Within the surface, so within 32 bits.
        v->X = static_cast<std::int32_t>(std::llround(points[i]));
        v->Y = static_cast<std::int32_t>(std::llround(points[i + 1]));
    }
}

namespace {
// Whether a centre keeps polomerVrchola from both ends of a side of this size.
bool within(std::int32_t value, std::int32_t size)
{
    return value >= polomerVrchola &&
           std::int64_t{value} <= std::int64_t{size} - 1 - polomerVrchola;
}
} // namespace

std::int64_t verticesOutside(const TGraf& graph, std::int32_t width, std::int32_t height)
{
    std::int64_t outside = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        outside += !within(v->X, width) || !within(v->Y, height);
    return outside;
}
