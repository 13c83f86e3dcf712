#pragma once

// Fitting a drawing, names included, into a surface: how far a vertex's drawing reaches from
// its centre, and the box its centres may take (see PlochaStredov in graph.h for the circles
// alone).

#include "model/graph.h"

#include <cstdint>

// How far a vertex's drawing reaches from its centre each way, in pixels.
struct TOkraje
{
    std::int32_t Vlavo, Hore, Vpravo, Dole;
};

// The circle alone.
constexpr TOkraje okrajeKruhu{polomerVrchola, polomerVrchola, polomerVrchola, polomerVrchola};

// The circle and a name whose box is ASirka x AVyska pixels, written above and left of the
// circle as TGraf::Kresli writes it.
TOkraje OkrajeSNazvom(std::int32_t ASirka, std::int32_t AVyska);

// Where vertex centres may go on a surface of AW x AH pixels so that each vertex's drawing,
// reaching AOkraje from its centre, lies wholly on it; a surface too small for that has a box
// of no size in its middle. PlochaStredov(AW, AH) is this with okrajeKruhu.
TPlochaStredov PlochaStredov(std::int32_t AW, std::int32_t AH, const TOkraje& AOkraje);

// PrisposobPolohy into PlochaStredov(AW, AH, AOkraje).
void PrisposobPolohy(TGraf& AGraf, std::int32_t AW, std::int32_t AH, const TOkraje& AOkraje);
