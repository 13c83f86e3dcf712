/*
 * Scales and shifts a graph's vertices to fit a surface, and counts those lying outside it. The
 * vertex list is copied into a flat array of x, y pairs, scaled there in double precision into the
 * box allowed for centres, then rounded and written back in the same list order.
 */
#include "model/graph_fitting.h"

#include "model/graph.h"

#include <algorithm>
#include <cmath>
#include <vector>

TPlochaStredov PlochaStredov(std::int32_t AW, std::int32_t AH, const TOkraje& AOkraje)
{
    // Works out one axis. Length 100 with margins of 10 gives a last usable pixel of 89, so
    // centres start at 10 and span 79; length 15 gives 4, which lies before 10, so the middle, 7,
    // is taken with span 0.
    auto os = [](std::int32_t dlzka, std::int32_t pred, std::int32_t za, double& prvy,
                 double& rozsah) {
        const std::int64_t posledny = std::int64_t{dlzka} - 1 - za;
        if (posledny < pred) {
            prvy = (std::int64_t{dlzka} - 1) / 2.0;
            rozsah = 0;
        } else {
            prvy = pred;
            rozsah = static_cast<double>(posledny - pred);
        }
    };
    TPlochaStredov plocha{};
    os(AW, AOkraje.Vlavo, AOkraje.Vpravo, plocha.Vlavo, plocha.Sirka);
    os(AH, AOkraje.Hore, AOkraje.Dole, plocha.Hore, plocha.Vyska);
    return plocha;
}

TPlochaStredov PlochaStredov(std::int32_t AW, std::int32_t AH)
{
    return PlochaStredov(AW, AH, okrajeKruhu);
}

void VlozDoPlochy(std::vector<double>& ABody, const TPlochaStredov& APlocha)
{
    if (ABody.empty())
        return;
    double minX = ABody[0], maxX = ABody[0], minY = ABody[1], maxY = ABody[1];
    for (std::size_t i = 0; i < ABody.size(); i += 2) {
        minX = std::min(minX, ABody[i]);
        maxX = std::max(maxX, ABody[i]);
        minY = std::min(minY, ABody[i + 1]);
        maxY = std::max(maxY, ABody[i + 1]);
    }
    const double rozsahX = maxX - minX;
    const double rozsahY = maxY - minY;
    // One scale for both axes keeps the proportions: spans of 100 x 50 in a 200 x 200 box give
    // min(2, 4) = 2. An axis without span sets no limit; when neither has one, the scale must not
    // stay infinite, as 0 times infinity is NaN.
    double mierka = std::min(rozsahX > 0 ? APlocha.Sirka / rozsahX : INFINITY,
                             rozsahY > 0 ? APlocha.Vyska / rozsahY : INFINITY);
    if (!std::isfinite(mierka))
        mierka = 0; // one point: to the centre
    // Half of the unused room goes before the drawing: a scaled height of 100 in a box of 200
    // starts 50 below its top.
    const double vlavo = APlocha.Vlavo + (APlocha.Sirka - rozsahX * mierka) / 2;
    const double hore = APlocha.Hore + (APlocha.Vyska - rozsahY * mierka) / 2;
    for (std::size_t i = 0; i < ABody.size(); i += 2) {
        ABody[i] = vlavo + (ABody[i] - minX) * mierka;
        ABody[i + 1] = hore + (ABody[i + 1] - minY) * mierka;
    }
}

void PrisposobPolohy(TGraf& AGraf, std::int32_t AW, std::int32_t AH)
{
    PrisposobPolohy(AGraf, AW, AH, okrajeKruhu);
}

void PrisposobPolohy(TGraf& AGraf, std::int32_t AW, std::int32_t AH, const TOkraje& AOkraje)
{
    // 32-bit positions and their differences are exact in a double.
    std::vector<double> body;
    for (const TVrchol* v = AGraf.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        body.push_back(v->X);
        body.push_back(v->Y);
    }
    VlozDoPlochy(body, PlochaStredov(AW, AH, AOkraje));
    std::size_t i = 0;
    for (TVrchol* v = AGraf.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi), i += 2) {
        // Within the surface, so within 32 bits.
        v->X = static_cast<std::int32_t>(std::llround(body[i]));
        v->Y = static_cast<std::int32_t>(std::llround(body[i + 1]));
    }
}

std::int64_t PocetVrcholovMimoPlochy(const TGraf& AGraf, std::int32_t AW, std::int32_t AH)
{
    // A centre is inside when it keeps polomerVrchola from both ends of each side.
    auto vnutri = [](std::int32_t hodnota, std::int32_t dlzka) {
        return hodnota >= polomerVrchola &&
               std::int64_t{hodnota} <= std::int64_t{dlzka} - 1 - polomerVrchola;
    };
    // A vertex outside on both axes counts once. On a surface too small for a circle no value
    // passes the test, so every vertex counts.
    std::int64_t mimo = 0;
    for (const TVrchol* v = AGraf.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        mimo += !vnutri(v->X, AW) || !vnutri(v->Y, AH);
    return mimo;
}
