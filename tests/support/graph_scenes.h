#pragma once

// Graphs that load the drawing surface the most, shared by the canvas pixel tests and the
// drawing benchmark. Each is repeatable from its seed.

#include "model/graph.h"

#include <cstdint>
#include <memory>

// 99 vertices at random places, as the generator places them, each joined to every other
// with a weight of 1 to 9: 9,702 edges, the most that "Generuj graf" can make.
std::unique_ptr<TGraf> densestGraph(Canvas* canvas, std::uint32_t seed);

// What "Generuj graf" makes of `count` vertices.
std::unique_ptr<TGraf> randomGraph(Canvas* canvas, std::int32_t count, std::uint32_t seed);

// What "Štvorec" makes of `side` × `side` vertices.
std::unique_ptr<TGraf> gridGraph(Canvas* canvas, std::int32_t side, std::uint32_t seed);

// `count` vertices with distinct names ("v1", "v2", …) at random places on the canvas and no
// edges: a loaded file of many named vertices, every name a text of its own.
std::unique_ptr<TGraf> manyNamesGraph(Canvas* canvas, std::int32_t count, std::uint32_t seed);

std::int32_t edgeCount(const TGraf& graf);
