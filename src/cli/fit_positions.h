#pragma once

#include <cstdint>

class TGraf;

// The box the generators place vertex centres in on a surface of `width` x `height` pixels:
// each centre keeps polomerVrchola from every edge, so that its whole circle is drawn.

// Moves and scales every vertex position into that box, the same scale both ways (the
// drawing keeps its proportions), centred in it. A single vertex, or all of them at one
// point, go to the surface's centre. Exact for any 32-bit positions and sizes of at least 1.
void fitPositions(TGraf& graph, std::int32_t width, std::int32_t height);

// How many vertices have a centre outside that box: their circle is not wholly on the surface.
std::int64_t verticesOutside(const TGraf& graph, std::int32_t width, std::int32_t height);
