/*
 * Turns clicks and pointer moves into selecting, dragging, renaming and edge editing, all around
 * the one selected vertex in Oznaceny. A click selects a vertex first; later clicks either start
 * dragging it or toggle an edge from it to another vertex.
 */
#include "model/graph.h"

#include "platform/random.h"

namespace {
// A point hits a vertex within the radius of its circle.
bool zasah(std::int32_t x, std::int32_t y, const TVrchol& v)
{
    return Vzdialenost(x, y, v.X, v.Y) <= polomerVrchola;
}
} // namespace

bool TGraf::JeOznaceny() const
{
    return Oznaceny != nullptr;
}

void TGraf::Klik(std::int32_t AX, std::int32_t AY)
{
    if (Oznaceny == nullptr) {
        for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
            if (zasah(AX, AY, *v)) {
                Oznaceny = v;
                Kresli();
                Tahanie = true;
                return;
            }
        }
        return;
    }
    // The selected vertex wins over every other vertex under the point.
    if (zasah(AX, AY, *Oznaceny)) {
        Tahanie = true;
        return;
    }
    // The selected vertex was ruled out above, so this never makes an edge to itself. Only the
    // first hit in list order is handled, and a miss keeps the selection.
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        if (zasah(AX, AY, *v)) {
            if (JeHrana(Oznaceny, v))
                ZrusHranu(Oznaceny, v);
            else
                PridajHranu(Oznaceny, v, Random(9) + 1);
            Kresli();
            return;
        }
    }
}

void TGraf::Posun(std::int32_t AX, std::int32_t AY)
{
    // Both checks are needed: ZrusOznacenie clears the selection but leaves Tahanie as it was.
    if (!Tahanie || Oznaceny == nullptr)
        return;
    Oznaceny->X = AX;
    Oznaceny->Y = AY;
    Kresli();
}

void TGraf::ZrusOznacenie()
{
    Oznaceny = nullptr;
    Kresli();
}

void TGraf::Premenuj(const std::string& ANazov)
{
    if (Oznaceny != nullptr)
        Oznaceny->Nazov = ANazov;
    Kresli();
}

std::string TGraf::NazovOznaceneho() const
{
    return Oznaceny != nullptr ? Oznaceny->Nazov : std::string();
}
