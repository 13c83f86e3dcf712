#pragma once

// The graph model: a directed graph with weighted edges, its generators, its drawing, its
// file and the selection and dragging of one vertex. Built without Qt.
//
// Names: what this header declares is UpperCamel (types with a T, functions and fields);
// private members and helpers local to a file are lowerCamel, private fields end in '_'.

#include "platform/canvas.h"
#include "platform/errors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// The window's drawing surface in pixels: the size of its image control as designed, the
// surface of a picture unless another is asked for, and the one graphs without positions are
// laid out on.
constexpr std::int32_t sirkaPlochy = 706;
constexpr std::int32_t vyskaPlochy = 493;

// A vertex is drawn as a circle of this radius about its centre; a press within it hits the
// vertex, and an arrow's tip touches it.
constexpr std::int32_t polomerVrchola = 10;
// A vertex placed at random keeps its whole circle on the canvas: its centre keeps the
// radius from each edge, so this much of the width and of the height is not drawn from.
constexpr std::int32_t okrajNahodnehoVrchola = 2 * polomerVrchola;

// The coordinates the drawing can draw whatever the edges: the difference of any two (an
// edge's vector, the two thirds to its weight) fits in 32 bits, and so does a centre plus
// the farthest the drawing reaches from it (checked at compile time beside the drawing).
// A file with a vertex outside is refused.
constexpr std::int32_t najvacsiaSuradnica = INT32_MAX / 2; // 1,073,741,823
constexpr std::int32_t najmensiaSuradnica = -najvacsiaSuradnica;

// Common base of vertices and edges: the declared type of every link between them.
class TPolozka
{
public:
    TPolozka(const TPolozka&) = delete;
    TPolozka& operator=(const TPolozka&) = delete;
    // Virtual only so that the class behind a link can be tested at run time.
    virtual ~TPolozka() = default;

protected:
    TPolozka() = default;
};

// The checked conversion of a link: nil stays nil, an object of another class raises
// InvalidCastError.
template <class T>
T* Ako(TPolozka* link)
{
    if (link == nullptr)
        return nullptr;
    if (typeid(*link) != typeid(T))
        throw InvalidCastError();
    return static_cast<T*>(link);
}

class THrana;

class TVrchol final : public TPolozka
{
public:
    TPolozka* Dalsi = nullptr; // next vertex of the graph's list
    TPolozka* Hrany = nullptr; // first outgoing edge
    std::string Nazov;         // UTF-8 bytes
    std::int32_t X;
    std::int32_t Y;

    // Create: a vertex without successor and without edges.
    TVrchol(std::string ANazov, std::int32_t AX, std::int32_t AY);

    // Frees every outgoing edge; afterwards the vertex may only be freed.
    void ZrusHrany();

    // The vertex's position in its graph's list, counted from 1 (0 before it is added). It
    // never changes: vertices are only appended and are removed all at once.
    std::int32_t Pozicia() const { return pozicia_; }

private:
    friend class TGraf;
    THrana* poslednaHrana_ = nullptr; // tail of Hrany, so that appending does not walk
    std::int32_t pozicia_ = 0;
};

class THrana final : public TPolozka
{
public:
    TPolozka* Ciel;             // target vertex
    TPolozka* Dalsia = nullptr; // next edge of the same source
    std::int32_t Ohodnotenie;   // weight

    // Create: an edge without successor.
    THrana(TVrchol* ACiel, std::int32_t AOhodnotenie);
};

struct TZvyraznenie;

class TGraf
{
public:
    TVrchol* Vrcholy = nullptr;  // first vertex
    TVrchol* Oznaceny = nullptr; // the selected vertex, or nil
    std::int32_t PocetVrcholov = 0;
    bool Tahanie = false;    // the selected vertex is being dragged
    bool ZobrazNazvy = true; // vertex names are drawn
    Canvas* Platno;          // drawn on, never owned

    // Create: an empty graph drawn on APlatno (nil for a graph that is not drawn until a
    // canvas is given).
    explicit TGraf(Canvas* APlatno);
    ~TGraf(); // NOLINT(bugprone-exception-escape): see graph.cpp
    TGraf(const TGraf&) = delete;
    TGraf& operator=(const TGraf&) = delete;

    // Generators.
    static std::unique_ptr<TGraf> CreateNahodny(std::int32_t APocet, Canvas* APlatno);
    static std::unique_ptr<TGraf> CreateBezHran(std::int32_t APocet, Canvas* APlatno);
    static std::unique_ptr<TGraf> CreateStvorec(std::int32_t APocet, Canvas* APlatno);
    TVrchol* NahodnyCiel(TVrchol* AVrchol);
    // Appends a vertex named "Vrchol" and its position at a random place on the canvas, its
    // whole circle on it (y is drawn first). Draws nothing.
    void PridajNahodnyVrchol();

    // The list and its primitive operations. Positions count from 1.
    TVrchol* DajVrchol(std::int32_t AIndex) const;
    std::int32_t IndexVrchola(const TVrchol* AVrchol) const;
    bool JeHrana(TVrchol* AZ, TVrchol* ADo) const;
    void PridajVrchol(std::string ANazov, std::int32_t AX, std::int32_t AY);
    void PridajHranu(TVrchol* AZ, TVrchol* ADo, std::int32_t AOhodnotenie);
    void ZrusHranu(TVrchol* AZ, TVrchol* ADo);
    void Vymaz();

    // Drawing. Kresli reports its progress once a vertex (platform/progress.h), and so may
    // raise the progress listener's exception.
    void Kresli();
    // Draws the graph once on APlatno (Platno stays as it is) as the window shows it. The
    // canvas first gets the pen and font that Kresli leaves behind (a black pen 1 pixel wide,
    // black text; the brush Kresli sets itself), the state every redraw of the window starts
    // from, so that a picture drawn once equals the window's surface.
    void KresliNa(Canvas& APlatno);
    // Draws the graph once on APlatno as KresliNa does, then AZvyraznenie over it. With
    // nothing to show the picture is KresliNa's, pixel for pixel.
    void KresliNa(Canvas& APlatno, const TZvyraznenie& AZvyraznenie);
    void KresliHranu(std::int32_t AX1, std::int32_t AY1, std::int32_t AX2, std::int32_t AY2);

    // The graph file. Nacitaj replaces this graph with the file's and draws it; Precitaj
    // only reads, into a new graph without a canvas (Platno nil).
    void Uloz(const std::string& ASubor) const;
    void Nacitaj(const std::string& ASubor);
    static std::unique_ptr<TGraf> Precitaj(const std::string& ASubor);
    // Every edge as the file orders them (by source in list order, then the source's edges)
    // as AKazda(source position, target position, weight), positions counted from 1.
    void PreKazduHranu(
        const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& AKazda) const;

    // Selection, dragging and edge toggling.
    bool JeOznaceny() const;
    void Klik(std::int32_t AX, std::int32_t AY);
    void Posun(std::int32_t AX, std::int32_t AY);
    void ZrusOznacenie();
    void Premenuj(const std::string& ANazov);
    std::string NazovOznaceneho() const;

private:
    void prevezmiVrcholy(TGraf& zdroj); // takes over another graph's vertices (loading)
    // An edge from z with `text` where its weight goes, with the canvas's pen and font.
    void kresliHranuSTextom(const TVrchol& z, const THrana& e, const std::string& text);
    void kresliZvyraznenie(const TZvyraznenie& AZvyraznenie);

    TVrchol* poslednyVrchol_ = nullptr; // tail of Vrcholy, so that appending does not walk
};

// What a picture shows over the graph to present an algorithm's result: some edges in a
// colour and width of their own (their weight too, or another text in its place), vertices
// filled with a colour of their own, and a short text beside a vertex.
struct TZvyraznenie
{
    struct THranaZvyraznenia
    {
        std::int32_t Cislo; // the edge's number in file order (PreKazduHranu), from 0
        TColor Farba;
        int Hrubka;
        std::string Text; // written in place of the weight; empty: the weight
    };
    // Drawn in this order, a later edge over an earlier one.
    std::vector<THranaZvyraznenia> Hrany;
    // By position - 1; empty, or an entry without a colour: the vertex as Kresli fills it.
    std::vector<std::optional<TColor>> FarbyVrcholov;
    // By position - 1; empty, or an empty text: nothing beside the vertex.
    std::vector<std::string> Popisy;

    bool JePrazdne() const;
};

// Raises FileError naming the file and the vertex at APozicia when the vertex lies outside
// the coordinates the drawing can draw (najmensiaSuradnica .. najvacsiaSuradnica).
void OverKreslitelnost(const std::string& ASubor, std::int64_t APozicia, std::int32_t AX,
                       std::int32_t AY);

// Where the generators place vertex centres on a surface of AW x AH pixels: each centre keeps
// polomerVrchola from every edge (x from 10 to AW - 11), so that its whole circle is drawn. A
// surface too small for that has a box of no size in its middle.
struct TPlochaStredov
{
    double Vlavo, Hore, Sirka, Vyska;
};
TPlochaStredov PlochaStredov(std::int32_t AW, std::int32_t AH);

// Moves and scales points (x and y of each in turn) into APlocha, the same scale both ways (a
// drawing keeps its proportions), centred in it; points all at one place go to its centre.
void VlozDoPlochy(std::vector<double>& ABody, const TPlochaStredov& APlocha);

// Moves and scales every vertex of AGraf into PlochaStredov(AW, AH) as VlozDoPlochy does. Exact
// for any 32-bit positions and sizes of at least 1.
void PrisposobPolohy(TGraf& AGraf, std::int32_t AW, std::int32_t AH);

// How many vertices have a centre outside PlochaStredov(AW, AH): their circle is not wholly on
// a surface of AW x AH pixels.
std::int64_t PocetVrcholovMimoPlochy(const TGraf& AGraf, std::int32_t AW, std::int32_t AH);

// The Euclidean distance of two points, rounded to the nearest integer. Never overflows:
// the distance of any two 32-bit points fits in 64 bits.
std::int64_t Vzdialenost(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
