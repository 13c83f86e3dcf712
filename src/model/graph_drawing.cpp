#include "model/graph.h"
#include "model/graph_fitting.h"

#include "platform/checked_math.h"
#include "platform/progress.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {
constexpr TColor zelena{116, 221, 83};         // an ordinary vertex
constexpr TColor svetloCervena{238, 120, 100}; // the selected vertex

// A vertex's name is written with the top-left corner of its box this far left of and above
// the centre.
constexpr std::int32_t nazovVlavo = 35;
constexpr std::int32_t nazovHore = 26;
// A result's text beside a vertex starts just right of its circle, a little above its centre.
constexpr std::int32_t popisVpravo = polomerVrchola + 3;
constexpr std::int32_t popisHore = 6;

// An arrow's tip lies on the target's rim, and its strokes are as long as the radius.
constexpr double hrot = polomerVrchola;

// Every coordinate within the drawable bounds can be drawn, whatever the edges: the name
// reaches farthest left and up, a stroke's end (tip plus stroke) farthest right and down,
// and an edge's vector is the difference of two coordinates.
static_assert(std::int64_t{najmensiaSuradnica} - std::max(nazovVlavo, nazovHore) >= INT32_MIN);
static_assert(std::int64_t{najmensiaSuradnica} - 2 * std::int64_t{polomerVrchola} >= INT32_MIN);
static_assert(std::int64_t{najvacsiaSuradnica} + 2 * std::int64_t{polomerVrchola} <= INT32_MAX);
static_assert(std::int64_t{najvacsiaSuradnica} - najmensiaSuradnica <= INT32_MAX);

// The arrow head's strokes are turned from the edge by this angle (about 30.42 degrees).
constexpr double kosinus = 0.862318872287683934;
constexpr double sinus = 0.506365641109758794;

// The top-left corner of a weight: two thirds of the way from source to target.
std::int32_t dveTretiny(std::int32_t zaciatok, std::int32_t koniec)
{
    return checkedAdd(zaciatok, checkedMul(checkedDiv(checkedSub(koniec, zaciatok), 3), 2));
}
// A vertex: its circle filled with `vypln`, then its name above and to the left.
void kresliVrchol(Canvas& platno, const TVrchol& v, TColor vypln, bool nazov)
{
    platno.setBrushColor(vypln);
    platno.ellipse(checkedSub(v.X, polomerVrchola), checkedSub(v.Y, polomerVrchola),
                   checkedAdd(v.X, polomerVrchola), checkedAdd(v.Y, polomerVrchola));
    if (nazov) {
        platno.setBrushColor(clWhite);
        platno.textOut(checkedSub(v.X, nazovVlavo), checkedSub(v.Y, nazovHore), v.Nazov);
    }
}
} // namespace

TOkraje OkrajeSNazvom(std::int32_t ASirka, std::int32_t AVyska)
{
    // The name's box runs from nazovVlavo left of the centre to its width past that point.
    return {std::max(polomerVrchola, nazovVlavo), std::max(polomerVrchola, nazovHore),
            std::max<std::int32_t>(polomerVrchola, ASirka - nazovVlavo),
            std::max<std::int32_t>(polomerVrchola, AVyska - nazovHore)};
}

void TGraf::kresliHranuSTextom(const TVrchol& z, const THrana& e, const std::string& text)
{
    const TVrchol* t = Ako<TVrchol>(e.Ciel);
    KresliHranu(z.X, z.Y, t->X, t->Y);
    Platno->textOut(dveTretiny(z.X, t->X), dveTretiny(z.Y, t->Y), text);
}

void TGraf::KresliHranu(std::int32_t AX1, std::int32_t AY1, std::int32_t AX2, std::int32_t AY2)
{
    Platno->moveTo(AX1, AY1);
    Platno->lineTo(AX2, AY2);

    const std::int32_t dx = checkedSub(AX1, AX2);
    const std::int32_t dy = checkedSub(AY1, AY2);
    double dlzka = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (dlzka == 0.0)
        dlzka = 1.0;
    const double ux = dx * hrot / dlzka;
    const double uy = dy * hrot / dlzka;

    // Tip and offsets are rounded separately and added as integers.
    const std::int32_t px = roundToInt32(AX2 + ux);
    const std::int32_t py = roundToInt32(AY2 + uy);
    const double ax = ux * kosinus + uy * sinus;
    const double ay = -ux * sinus + uy * kosinus;
    const double bx = ux * kosinus - uy * sinus;
    const double by = ux * sinus + uy * kosinus;

    Platno->moveTo(px, py);
    Platno->lineTo(checkedAdd(px, roundToInt32(ax)), checkedAdd(py, roundToInt32(ay)));
    Platno->moveTo(px, py);
    Platno->lineTo(checkedAdd(px, roundToInt32(bx)), checkedAdd(py, roundToInt32(by)));
}

void TGraf::Kresli()
{
    // Progress once a vertex in each of the two passes: the edges and the vertices.
    const ProgressScope kreslenie(ProgressStep::Drawing, 2 * std::int64_t{PocetVrcholov});
    std::int64_t nakreslene = 0;
    Canvas& platno = *Platno;
    platno.setBrushColor(clWhite);
    platno.fillRect(0, 0, platno.width(), platno.height());

    // Edges are numbered in file order, the selected vertex's too, though drawn last.
    auto kresliHranyVrchola = [&](TVrchol* v, std::int32_t cislo) {
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia)) {
            platno.beginPart(Canvas::Part::Edge, cislo++);
            kresliHranuSTextom(*v, *e, std::to_string(e->Ohodnotenie));
            platno.endPart();
        }
        return cislo;
    };

    // Ordinary edges, with whatever pen and font the canvas holds.
    std::int32_t cislo = 0;
    std::int32_t cisloOznaceneho = 0;
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        if (v != Oznaceny) {
            cislo = kresliHranyVrchola(v, cislo);
        } else {
            cisloOznaceneho = cislo;
            for (TPolozka* e = v->Hrany; e != nullptr; e = Ako<THrana>(e)->Dalsia)
                ++cislo;
        }
        reportProgress(ProgressStep::Drawing, ++nakreslene);
    }

    // The selected vertex's edges, over all others.
    if (Oznaceny != nullptr) {
        platno.setPenColor(clRed);
        platno.setPenWidth(2);
        platno.setFontColor(platno.penColor());
        kresliHranyVrchola(Oznaceny, cisloOznaceneho);
        platno.setPenWidth(1);
    }

    platno.setPenColor(clBlack);
    platno.setFontColor(platno.penColor());

    std::int32_t index = 0;
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        platno.beginPart(Canvas::Part::Vertex, index++);
        kresliVrchol(platno, *v, v == Oznaceny ? svetloCervena : zelena, ZobrazNazvy);
        platno.endPart();
        reportProgress(ProgressStep::Drawing, ++nakreslene);
    }
}

void TGraf::KresliNa(Canvas& APlatno)
{
    APlatno.setPenColor(clBlack);
    APlatno.setPenWidth(1);
    APlatno.setFontColor(clBlack);
    Canvas* const vlastne = std::exchange(Platno, &APlatno);
    try {
        Kresli();
    } catch (...) {
        Platno = vlastne;
        throw;
    }
    Platno = vlastne;
}

bool TZvyraznenie::JePrazdne() const
{
    const auto bezTextu = [](const std::string& t) { return t.empty(); };
    const auto bezFarby = [](const std::optional<TColor>& f) { return !f; };
    return Hrany.empty() && std::all_of(FarbyVrcholov.begin(), FarbyVrcholov.end(), bezFarby) &&
           std::all_of(Popisy.begin(), Popisy.end(), bezTextu);
}

void TGraf::KresliNa(Canvas& APlatno, const TZvyraznenie& AZvyraznenie)
{
    KresliNa(APlatno);
    if (AZvyraznenie.JePrazdne())
        return;
    Canvas* const vlastne = std::exchange(Platno, &APlatno);
    try {
        kresliZvyraznenie(AZvyraznenie);
    } catch (...) {
        Platno = vlastne;
        throw;
    }
    Platno = vlastne;
}

void TGraf::kresliZvyraznenie(const TZvyraznenie& AZvyraznenie)
{
    Canvas& platno = *Platno;
    // Edges by number, each with its source.
    std::vector<std::pair<const TVrchol*, const THrana*>> hrany;
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            hrany.emplace_back(v, e);
    }
    for (const TZvyraznenie::THranaZvyraznenia& h : AZvyraznenie.Hrany) {
        const auto& [z, e] = hrany.at(static_cast<std::size_t>(h.Cislo));
        platno.setPenColor(h.Farba);
        platno.setPenWidth(h.Hrubka);
        platno.setFontColor(h.Farba);
        kresliHranuSTextom(*z, *e, h.Text.empty() ? std::to_string(e->Ohodnotenie) : h.Text);
    }
    platno.setPenColor(clBlack);
    platno.setPenWidth(1);
    platno.setFontColor(clBlack);

    // The vertices again, over the edges drawn above them, and the texts beside them.
    std::size_t i = 0;
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi), ++i) {
        std::optional<TColor> farba;
        if (i < AZvyraznenie.FarbyVrcholov.size())
            farba = AZvyraznenie.FarbyVrcholov[i];
        if (!AZvyraznenie.Hrany.empty() || farba)
            kresliVrchol(platno, *v, farba.value_or(v == Oznaceny ? svetloCervena : zelena),
                         ZobrazNazvy);
    }
    i = 0;
    platno.setBrushColor(clWhite);
    for (TVrchol* v = Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi), ++i) {
        if (i < AZvyraznenie.Popisy.size() && !AZvyraznenie.Popisy[i].empty())
            platno.textOut(checkedAdd(v->X, popisVpravo), checkedSub(v->Y, popisHore),
                           AZvyraznenie.Popisy[i]);
    }
}
