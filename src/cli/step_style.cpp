/*
 * Holds the colours and widths of the step drawings and turns a recorded state into the highlight
 * that the graph's drawing takes. Two fixed tables map roles to styles, and stepHighlight looks
 * each vertex and edge up in them by role. Vertices keep their order, while edges are filtered and
 * sorted so that the important ones come last and end on top.
 */
#include "cli/step_style.h"

#include <algorithm>

const std::vector<VertexStyle>& vertexStyles()
{
    // Lightness (of 255): current 78, done 135, open 203, unreached 245, cycle 66; the plain
    // green is 174.
    static const std::vector<VertexStyle> styles = {
        {VertexRole::Current, "aktualny", "práve spracúvaný vrchol", {190, 30, 30}},
        {VertexRole::Open, "otvoreny", "objavený, ešte nehotový", {255, 205, 60}},
        {VertexRole::Done, "hotovy", "hotový vrchol", {90, 140, 230}},
        {VertexRole::Unreached, "nedosiahnuty", "nedosiahnuteľný", {245, 245, 245}},
        {VertexRole::Cycle, "cyklus", "vrchol na cykle", {160, 0, 90}},
    };
    return styles;
}

const std::vector<EdgeStyle>& edgeStyles()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<EdgeStyle> styles = {
        {EdgeRole::Examined, "skumana", "skúmaná hrana", {235, 125, 0}, 6},
        {EdgeRole::Tree, "strom", "strom, kostra, najkratšie cesty, tok", {0, 90, 200}, 3},
        {EdgeRole::Path, "cesta", "cesta, rez", {150, 0, 120}, 5},
        {EdgeRole::Rejected, "vynechana", "vynechaná hrana", {175, 175, 175}, 2},
        {EdgeRole::Cycle, "cyklus", "hrana cyklu", {200, 0, 0}, 4},
    };
    return styles;
}

namespace {
// Drawn later, over the others: the order of the roles' importance.
int drawingRank(EdgeRole role)
{
    switch (role) {
    case EdgeRole::Plain:
        return 0;
    case EdgeRole::Rejected:
        return 1;
    case EdgeRole::Tree:
        return 2;
    case EdgeRole::Cycle:
        return 3;
    case EdgeRole::Path:
        return 4;
    case EdgeRole::Examined:
        return 5;
    }
    return 0;
}
} // namespace

TZvyraznenie stepHighlight(const StepState& state)
{
    TZvyraznenie z;
    // Each vertex adds exactly one entry to both lists, which keeps their positions equal to the
    // vertex order. A role without a style leaves the fill empty.
    for (const VertexChange& v : state.vertices()) {
        std::optional<TColor> fill;
        for (const VertexStyle& s : vertexStyles()) {
            if (s.role == v.role)
                fill = s.fill;
        }
        z.FarbyVrcholov.push_back(fill);
        z.Popisy.push_back(v.label);
    }
    std::vector<const EdgeChange*> shown;
    for (const EdgeChange& e : state.edges()) {
        // A plain edge is kept if it carries a text; otherwise it needs no highlight.
        if (e.role != EdgeRole::Plain || !e.text.empty())
            shown.push_back(&e);
    }
    // Edges of equal rank keep the state's order. Examined, Tree, Rejected have ranks 5, 2, 1 and
    // come out as Rejected, Tree, Examined.
    std::stable_sort(shown.begin(), shown.end(), [](const EdgeChange* a, const EdgeChange* b) {
        return drawingRank(a->role) < drawingRank(b->role);
    });
    for (const EdgeChange* e : shown) {
        // These values stay for a plain edge with a text, as the table has no style for it.
        TColor color = clBlack;
        int width = 1;
        for (const EdgeStyle& s : edgeStyles()) {
            if (s.role == e->role) {
                color = s.color;
                width = s.width;
            }
        }
        z.Hrany.push_back({e->edge, color, width, e->text});
    }
    return z;
}
