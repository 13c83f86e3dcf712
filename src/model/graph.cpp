#include "model/graph.h"

#include <cassert>
#include <cmath>
#include <utility>

TVrchol::TVrchol(std::string ANazov, std::int32_t AX, std::int32_t AY)
    : Nazov(std::move(ANazov)), X(AX), Y(AY)
{
}

void TVrchol::ZrusHrany()
{
    THrana* hrana = Ako<THrana>(Hrany);
    while (hrana != nullptr) {
        THrana* dalsia = Ako<THrana>(hrana->Dalsia);
        delete hrana;
        hrana = dalsia;
    }
    poslednaHrana_ = nullptr;
}

THrana::THrana(TVrchol* ACiel, std::int32_t AOhodnotenie) : Ciel(ACiel), Ohodnotenie(AOhodnotenie)
{
}

TGraf::TGraf(Canvas* APlatno) : Platno(APlatno) {}

// Vymaz raises only for a link of a wrong class, which the graph never makes.
TGraf::~TGraf() // NOLINT(bugprone-exception-escape)
{
    Vymaz();
}

TVrchol* TGraf::DajVrchol(std::int32_t AIndex) const
{
    TVrchol* vrchol = Vrcholy;
    std::int32_t pozicia = 1;
    while (vrchol != nullptr && pozicia != AIndex) {
        vrchol = Ako<TVrchol>(vrchol->Dalsi);
        ++pozicia;
    }
    return vrchol;
}

std::int32_t TGraf::IndexVrchola(const TVrchol* AVrchol) const
{
    std::int32_t pozicia = 1;
    for (TVrchol* vrchol = Vrcholy; vrchol != nullptr; vrchol = Ako<TVrchol>(vrchol->Dalsi)) {
        if (vrchol == AVrchol)
            return pozicia;
        ++pozicia;
    }
    return 0;
}

bool TGraf::JeHrana(TVrchol* AZ, TVrchol* ADo) const
{
    if (AZ == nullptr)
        return false;
    for (THrana* hrana = Ako<THrana>(AZ->Hrany); hrana != nullptr;
         hrana = Ako<THrana>(hrana->Dalsia)) {
        if (hrana->Ciel == ADo)
            return true;
    }
    return false;
}

void TGraf::PridajVrchol(std::string ANazov, std::int32_t AX, std::int32_t AY)
{
    // Made before it is linked, so that a failed allocation leaves the graph as it was.
    auto* novy = new TVrchol(std::move(ANazov), AX, AY);
    novy->pozicia_ = poslednyVrchol_ == nullptr ? 1 : poslednyVrchol_->pozicia_ + 1;
    if (Vrcholy == nullptr)
        Vrcholy = novy;
    else
        poslednyVrchol_->Dalsi = novy;
    poslednyVrchol_ = novy;
    ++PocetVrcholov;
}

void TGraf::PridajHranu(TVrchol* AZ, TVrchol* ADo, std::int32_t AOhodnotenie)
{
    // Callers pass vertices of this graph: the generators, the selection and the readers,
    // which refuse a file naming a vertex that is not there.
    assert(AZ != nullptr && ADo != nullptr);
    auto* nova = new THrana(ADo, AOhodnotenie);
    if (AZ->Hrany == nullptr)
        AZ->Hrany = nova;
    else
        AZ->poslednaHrana_->Dalsia = nova;
    AZ->poslednaHrana_ = nova;
}

void TGraf::ZrusHranu(TVrchol* AZ, TVrchol* ADo)
{
    if (AZ == nullptr)
        return;
    THrana* predosla = nullptr;
    for (THrana* hrana = Ako<THrana>(AZ->Hrany); hrana != nullptr;
         predosla = hrana, hrana = Ako<THrana>(hrana->Dalsia)) {
        if (hrana->Ciel != ADo)
            continue;
        if (predosla == nullptr)
            AZ->Hrany = hrana->Dalsia;
        else
            predosla->Dalsia = hrana->Dalsia;
        if (AZ->poslednaHrana_ == hrana)
            AZ->poslednaHrana_ = predosla;
        delete hrana;
        return;
    }
}

void TGraf::Vymaz()
{
    Oznaceny = nullptr;
    PocetVrcholov = 0;
    Tahanie = false;
    TVrchol* vrchol = Vrcholy;
    Vrcholy = nullptr;
    poslednyVrchol_ = nullptr;
    // Iterative, so that a list of any length is freed without deep recursion.
    while (vrchol != nullptr) {
        TVrchol* dalsi = Ako<TVrchol>(vrchol->Dalsi);
        vrchol->ZrusHrany();
        delete vrchol;
        vrchol = dalsi;
    }
}

void TGraf::prevezmiVrcholy(TGraf& zdroj)
{
    Vymaz();
    Vrcholy = std::exchange(zdroj.Vrcholy, nullptr);
    poslednyVrchol_ = std::exchange(zdroj.poslednyVrchol_, nullptr);
    PocetVrcholov = std::exchange(zdroj.PocetVrcholov, 0);
    zdroj.Oznaceny = nullptr;
    zdroj.Tahanie = false;
}

std::int64_t Vzdialenost(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2)
{
    // In 64 bits: a press far from a vertex must learn that it missed, not overflow. The
    // root is exact while the sum of squares fits a double's 53 bits (distances up to about
    // 94 million pixels); beyond that it may be one off, far from any hit.
    const std::int64_t dx = std::int64_t{X1} - X2;
    const std::int64_t dy = std::int64_t{Y1} - Y2;
    const double s = static_cast<double>(dx) * static_cast<double>(dx) +
                     static_cast<double>(dy) * static_cast<double>(dy);
    return static_cast<std::int64_t>(std::nearbyint(std::sqrt(s)));
}
