#pragma once

#include <cstdint>

class TGraf;

// Moves and scales every vertex position into the generators' box of the surface
// (PlochaStredov), the same scale both ways (the
// drawing keeps its proportions), centred in it. A single vertex, or all of them at one
// point, go to the surface's centre. Exact for any 32-bit positions and sizes of at least 1.
void fitPositions(TGraf& graph, std::int32_t width, std::int32_t height);

// How many vertices have a centre outside the generators' box: their circle is not wholly on the
// surface.
std::int64_t verticesOutside(const TGraf& graph, std::int32_t width, std::int32_t height);
