/*
 * Builds graphs with random positions and weights: one with random edges, one without edges, and a
 * square grid joined to its neighbours. Each builder returns a graph the caller owns. Vertices are
 * all added before the first edge, because edges pick their ends by list position.
 */
#include "model/graph.h"

#include "platform/checked_math.h"
#include "platform/random.h"

#include <string>

namespace {
// The grid lies this far right of and below the centres of its cells.
constexpr std::int32_t posunMriezky = 10;

std::string menoVrchola(std::int32_t cislo)
{
    return "Vrchol" + std::to_string(cislo);
}
} // namespace

std::unique_ptr<TGraf> TGraf::CreateNahodny(std::int32_t APocet, Canvas* APlatno)
{
    auto graf = std::make_unique<TGraf>(APlatno);
    for (std::int32_t i = 1; i <= APocet; ++i)
        graf->PridajNahodnyVrchol();
    for (TVrchol* v = graf->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        // The draw stays below APocet, so at most APocet - 1 targets are asked for, which is as
        // many other vertices as there are. NahodnyCiel relies on that to finish.
        const std::int32_t k = Random(APocet);
        for (std::int32_t j = 0; j < k; ++j) {
            TVrchol* t = graf->NahodnyCiel(v);
            if (t != nullptr)
                graf->PridajHranu(v, t, Random(9) + 1);
        }
    }
    return graf;
}

std::unique_ptr<TGraf> TGraf::CreateBezHran(std::int32_t APocet, Canvas* APlatno)
{
    auto graf = std::make_unique<TGraf>(APlatno);
    for (std::int32_t i = 1; i <= APocet; ++i)
        graf->PridajNahodnyVrchol();
    return graf;
}

std::unique_ptr<TGraf> TGraf::CreateStvorec(std::int32_t APocet, Canvas* APlatno)
{
    auto graf = std::make_unique<TGraf>(APlatno);
    graf->ZobrazNazvy = false;
    // The count divides the canvas: a count below 1 has no grid, and no division by zero.
    if (APocet < 1)
        return graf;
    const std::int32_t n = APocet;
    const std::int32_t cw = APlatno->width() / n;
    const std::int32_t ch = APlatno->height() / n;
    const std::int32_t qw = cw / 4;
    const std::int32_t qh = ch / 4;
    for (std::int32_t i = 1; i <= n; ++i) {
        for (std::int32_t j = 1; j <= n; ++j) {
            // Each centre strays up to a quarter cell from the middle of its cell, then moves by
            // posunMriezky. With cells 100 wide, column 1 gets x from 35 to 85: 100 - 50 + 10,
            // give or take 25.
            const std::int32_t y = ch * i + Random(2 * qh + 1) - qh + posunMriezky - ch / 2;
            const std::int32_t x = cw * j + Random(2 * qw + 1) - qw + posunMriezky - cw / 2;
            graf->PridajVrchol(menoVrchola(i), x, y);
        }
    }
    // Vertices were added row by row, so p + 1 is the right neighbour and p + n the one below. For
    // n = 3, positions 3, 6 and 9 have none to the right, and 7 to 9 none below. Each direction is
    // a separate edge with its own weight.
    std::int32_t p = 1;
    for (TVrchol* v = graf->Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi), ++p) {
        if (p % n != 0) {
            TVrchol* vpravo = Ako<TVrchol>(v->Dalsi);
            graf->PridajHranu(v, vpravo, Random(10));
            graf->PridajHranu(vpravo, v, Random(10));
        }
        if (p <= n * n - n) {
            TVrchol* dole = graf->DajVrchol(p + n);
            graf->PridajHranu(v, dole, Random(10));
            graf->PridajHranu(dole, v, Random(10));
        }
    }
    return graf;
}

void TGraf::PridajNahodnyVrchol()
{
    const std::int32_t y = Random(Platno->height() - okrajNahodnehoVrchola) + polomerVrchola;
    const std::int32_t x = Random(Platno->width() - okrajNahodnehoVrchola) + polomerVrchola;
    PridajVrchol(menoVrchola(PocetVrcholov + 1), x, y);
}

TVrchol* TGraf::NahodnyCiel(TVrchol* AVrchol)
{
    // Draws again until it hits a vertex that is neither AVrchol nor already its target, so at
    // least one such vertex must exist or the loop does not end.
    for (;;) {
        TVrchol* t = DajVrchol(Random(PocetVrcholov) + 1);
        if (JeHrana(AVrchol, t))
            continue;
        if (t == AVrchol)
            continue;
        return t;
    }
}
