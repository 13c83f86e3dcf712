#pragma once

// Graphs that load the drawing surface the most, shared by the canvas pixel tests and the
// drawing benchmark. Each is repeatable from its seed.

#include "model/graph.h"
#include "platform/random.h"

#include <cstdint>
#include <memory>
#include <string>

// 99 vertices at random places, as the generator places them, each joined to every other
// with a weight of 1 to 9: 9,702 edges, the most that "Generuj graf" can make.
inline std::unique_ptr<TGraf> densestGraph(Canvas* canvas, std::uint32_t seed)
{
    RandSeed(seed);
    auto graf = std::make_unique<TGraf>(canvas);
    for (std::int32_t i = 1; i <= 99; ++i) {
        const std::int32_t y = Random(canvas->height() - 20) + 10;
        const std::int32_t x = Random(canvas->width() - 20) + 10;
        graf->PridajVrchol("Vrchol" + std::to_string(i), x, y);
    }
    for (TVrchol* v = graf->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        for (TVrchol* t = graf->Vrcholy; t != nullptr; t = Ako<TVrchol>(t->Dalsi)) {
            if (t != v)
                graf->PridajHranu(v, t, Random(9) + 1);
        }
    }
    return graf;
}

// What "Generuj graf" makes of `count` vertices.
inline std::unique_ptr<TGraf> randomGraph(Canvas* canvas, std::int32_t count, std::uint32_t seed)
{
    RandSeed(seed);
    return TGraf::CreateNahodny(count, canvas);
}

// What "Štvorec" makes of `side` × `side` vertices.
inline std::unique_ptr<TGraf> gridGraph(Canvas* canvas, std::int32_t side, std::uint32_t seed)
{
    RandSeed(seed);
    return TGraf::CreateStvorec(side, canvas);
}

inline std::int32_t edgeCount(const TGraf& graf)
{
    std::int32_t n = 0;
    for (TVrchol* v = graf.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            ++n;
    }
    return n;
}
