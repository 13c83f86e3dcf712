#pragma once

#include "model/graph.h"

#include <cstdint>
#include <utility>
#include <vector>

// Plain walks of a graph's lists, so that tests compare whole lists at once.

inline std::vector<TVrchol*> vrcholy(const TGraf& graf)
{
    std::vector<TVrchol*> out;
    for (TVrchol* v = graf.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        out.push_back(v);
    return out;
}

// A vertex's outgoing edges as (target, weight), in list order.
using Hrany = std::vector<std::pair<TVrchol*, std::int32_t>>;

inline Hrany hrany(const TVrchol* v)
{
    Hrany out;
    for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
        out.emplace_back(Ako<TVrchol>(e->Ciel), e->Ohodnotenie);
    return out;
}

// The targets of a vertex's edges as list positions (from 1), in list order.
inline std::vector<std::int32_t> cielePozicie(const TGraf& graf, const TVrchol* v)
{
    std::vector<std::int32_t> out;
    for (const auto& hrana : hrany(v))
        out.push_back(graf.IndexVrchola(hrana.first));
    return out;
}
