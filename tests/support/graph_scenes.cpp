/*
 * Builds graphs for a canvas from a seed and counts their edges. Each builder first reseeds the
 * generator shared through RandSeed and Random, so earlier draws do not affect the result.
 * Positions depend on the canvas size too, so repeating a scene needs the same seed and
 * dimensions.
 */
#include "support/graph_scenes.h"

#include "platform/random.h"

#include <string>
#include <utility>

std::unique_ptr<TGraf> densestGraph(Canvas* canvas, std::uint32_t seed)
{
    RandSeed(seed);
    auto graf = std::make_unique<TGraf>(canvas);
    for (std::int32_t i = 1; i <= 99; ++i) {
        // The row is drawn before the column; swapping these statements would give a different
        // graph for the same seed.
        const std::int32_t y = Random(canvas->height() - 20) + 10;
        const std::int32_t x = Random(canvas->width() - 20) + 10;
        graf->PridajVrchol("Vrchol" + std::to_string(i), x, y);
    }
    for (TVrchol* v = graf->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        for (TVrchol* t = graf->Vrcholy; t != nullptr; t = Ako<TVrchol>(t->Dalsi)) {
            // Skipping only the vertex itself gives both directions of every pair: 99 × 98 = 9,702
            // edges.
            if (t != v)
                graf->PridajHranu(v, t, Random(9) + 1);
        }
    }
    return graf;
}

std::unique_ptr<TGraf> randomGraph(Canvas* canvas, std::int32_t count, std::uint32_t seed)
{
    RandSeed(seed);
    return TGraf::CreateNahodny(count, canvas);
}

std::unique_ptr<TGraf> gridGraph(Canvas* canvas, std::int32_t side, std::uint32_t seed)
{
    RandSeed(seed);
    return TGraf::CreateStvorec(side, canvas);
}

std::unique_ptr<TGraf> manyNamesGraph(Canvas* canvas, std::int32_t count, std::uint32_t seed)
{
    RandSeed(seed);
    auto graf = std::make_unique<TGraf>(canvas);
    for (std::int32_t i = 1; i <= count; ++i) {
        // Here the column is drawn first, unlike in densestGraph.
        const std::int32_t x = Random(canvas->width() - 20) + 10;
        const std::int32_t y = Random(canvas->height() - 20) + 10;
        std::string name = "v"; // appended, not "v" + …: GCC 12 at -O3 warns on that
        name += std::to_string(i);
        graf->PridajVrchol(std::move(name), x, y);
    }
    return graf;
}

// Counts outgoing lists only, so A to B and B to A count as two.
std::int32_t edgeCount(const TGraf& graf)
{
    std::int32_t n = 0;
    for (TVrchol* v = graf.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            ++n;
    }
    return n;
}
