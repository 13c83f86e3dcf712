#include "cli/fit_positions.h"

#include "model/graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// One axis of the box: its first centre and its length (both in pixels). A surface too small
// for the margin has a box of length 0 in its middle.
struct Span
{
    double first;
    double length;
};

Span boxOf(std::int32_t size)
{
    const std::int64_t last = std::int64_t{size} - 1 - polomerVrchola;
    if (last < polomerVrchola)
        return {(std::int64_t{size} - 1) / 2.0, 0};
    return {double{polomerVrchola}, static_cast<double>(last - polomerVrchola)};
}

bool within(std::int32_t value, std::int32_t size)
{
    return value >= polomerVrchola &&
           std::int64_t{value} <= std::int64_t{size} - 1 - polomerVrchola;
}
} // namespace

void fitPositions(TGraf& graph, std::int32_t width, std::int32_t height)
{
    if (graph.Vrcholy == nullptr)
        return;
    std::int64_t minX = std::numeric_limits<std::int64_t>::max(), maxX = -minX;
    std::int64_t minY = minX, maxY = -minX;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        minX = std::min<std::int64_t>(minX, v->X);
        maxX = std::max<std::int64_t>(maxX, v->X);
        minY = std::min<std::int64_t>(minY, v->Y);
        maxY = std::max<std::int64_t>(maxY, v->Y);
    }
    // Spans of up to 2^32 - 1 and the box's lengths are exact in a double.
    const auto spanX = static_cast<double>(maxX - minX);
    const auto spanY = static_cast<double>(maxY - minY);
    const Span boxX = boxOf(width);
    const Span boxY = boxOf(height);
    double scale = std::min(spanX > 0 ? boxX.length / spanX : INFINITY,
                            spanY > 0 ? boxY.length / spanY : INFINITY);
    if (!std::isfinite(scale))
        scale = 0; // one point: to the centre
    const double left = boxX.first + (boxX.length - spanX * scale) / 2;
    const double top = boxY.first + (boxY.length - spanY * scale) / 2;
    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        // Within the surface, so within 32 bits.
        v->X = static_cast<std::int32_t>(
            std::llround(left + static_cast<double>(v->X - minX) * scale));
        v->Y =
            static_cast<std::int32_t>(std::llround(top + static_cast<double>(v->Y - minY) * scale));
    }
}

std::int64_t verticesOutside(const TGraf& graph, std::int32_t width, std::int32_t height)
{
    std::int64_t outside = 0;
    for (const TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        outside += !within(v->X, width) || !within(v->Y, height);
    return outside;
}
