// The layout graph is made afresh from the vertices and edges alone: none of the file's
// attributes reach Graphviz, so a layout never opens a file the graph names (an image, a
// shape file, a font path) and measures no text.
//
// Each connected piece is laid out on its own and the pieces are packed in rows: Graphviz's
// layout of a graph of many pieces (and its own packing of them) takes time growing with the
// square of their number (3,000 isolated vertices: 81 s, against 1.3 s for one path of 6,000).

#include "exchange/graph_layout.h"

#include "exchange/graphviz_messages.h"
#include "model/graph.h"
#include "platform/memory_budget.h"
#include "platform/progress.h"
#include "platform/union_find.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {
// Above this many vertices and edges together neato takes more than about three seconds here
// (its stress majorization grows with the square of the vertices) and sfdp, a multilevel
// force layout, takes over: 10,000 vertices in about a dozen seconds. sfdp ignores pinned
// vertices.
constexpr std::size_t largestForNeato = 1500;

// One Graphviz context for the whole run: its plugins (the text measuring one among them) keep
// state of their own that a freed and remade context left dangling (the fuzzer found a read
// of freed memory in the second layout of a process).
GVC_t* graphvizContext()
{
    static GVC_t* const context = gvContext();
    return context;
}

// The layout's data is freed with the graph, whether the layout succeeded or not.
struct LaidOutGraph
{
    Agraph_t* graph;
    ~LaidOutGraph()
    {
        gvFreeLayout(graphvizContext(), graph);
        agclose(graph);
    }
};

void setDefault(Agraph_t* graph, int kind, const char* name, const std::string& value)
{
    agattr(graph, kind, const_cast<char*>(name), const_cast<char*>(value.c_str()));
}

std::size_t index(std::int32_t number)
{
    return static_cast<std::size_t>(number);
}

// Vertices connected by edges (either way), each piece its vertices and edges in list order.
struct Piece
{
    std::vector<std::int32_t> vertices;
    std::vector<std::size_t> edges;
    std::size_t size() const { return vertices.size() + edges.size(); }
};

// How long Graphviz takes to lay out a piece, in seconds on the development machine (two cores):
// neato grows with the square of the vertices and edges, sfdp about with the square of the
// vertices (10,000 vertices 3.4 s, 20,000 9.7 s, 40,000 with 20,000 more edges 47 s), its edges
// counting a tenth (5,000 vertices with 50,000 edges 2.8 s); each call costs a little of itself.
double layoutSeconds(const Piece& piece)
{
    if (piece.vertices.size() == 1)
        return 0;
    const auto size = static_cast<double>(piece.size());
    if (piece.size() <= largestForNeato)
        return 0.0003 + 3.0 * (size / largestForNeato) * (size / largestForNeato);
    const double weight =
        static_cast<double>(piece.vertices.size()) + static_cast<double>(piece.edges.size()) / 10;
    return 47.0 * (weight / 42000) * (weight / 42000);
}

// What Graphviz takes to lay out a piece, at most: sfdp about a kilobyte for each vertex and
// edge (30,000 vertices with 45,000 edges: 80 MB), neato also its matrix of distances.
std::uint64_t layoutBytes(const Piece& piece)
{
    const std::uint64_t vertices = piece.vertices.size();
    const std::uint64_t bytes = 2048 * piece.size();
    return piece.size() <= largestForNeato ? bytes + 16 * vertices * vertices : bytes;
}

// A layout expected to take longer than this is refused before it starts.
constexpr double longestLayoutSeconds = 60;

std::vector<Piece> connectedPieces(const CollectedGraph& collected)
{
    const auto count = static_cast<std::int32_t>(collected.names.size());
    UnionFind sets(count);
    for (const CollectedGraph::Edge& e : collected.edges)
        sets.unite(e.source, e.target);
    std::vector<std::int32_t> pieceOfRoot(index(count), -1);
    std::vector<std::int32_t> pieceOf(index(count));
    std::vector<Piece> pieces;
    for (std::int32_t v = 0; v < count; ++v) {
        std::int32_t& piece = pieceOfRoot[index(sets.find(v))];
        if (piece < 0) {
            piece = static_cast<std::int32_t>(pieces.size());
            pieces.emplace_back();
        }
        pieceOf[index(v)] = piece;
        pieces[index(piece)].vertices.push_back(v);
    }
    for (std::size_t i = 0; i < collected.edges.size(); ++i)
        pieces[index(pieceOf[index(collected.edges[i].source)])].edges.push_back(i);
    return pieces;
}

// Where vertices laid out without a pin go: the generators' box of the default surface when
// none is placed, else the placed vertices' box grown to at least that size.
TPlochaStredov targetBox(const CollectedGraph& collected)
{
    const TPlochaStredov surface = PlochaStredov(sirkaPlochy, vyskaPlochy);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double minX = infinity, maxX = -infinity, minY = infinity, maxY = -infinity;
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (!collected.placed[i])
            continue;
        minX = std::min<double>(minX, collected.coordinates[2 * i]);
        maxX = std::max<double>(maxX, collected.coordinates[2 * i]);
        minY = std::min<double>(minY, collected.coordinates[2 * i + 1]);
        maxY = std::max<double>(maxY, collected.coordinates[2 * i + 1]);
    }
    if (!std::isfinite(minX))
        return surface;
    const double width = std::max(surface.Sirka, maxX - minX);
    const double height = std::max(surface.Vyska, maxY - minY);
    return {(minX + maxX - width) / 2, (minY + maxY - height) / 2, width, height};
}

// Lays out one piece with Graphviz; its points, x and y of each of its vertices in turn, y
// growing downwards. When `pinned`, the placed vertices stay at their pixels, taken as points.
std::vector<double> layOutPiece(const CollectedGraph& collected, const Piece& piece,
                                const char* engine, bool pinned, const std::string& fileName)
{
    const GraphvizMessages messages;
    const LaidOutGraph laidOutGraph{agopen(const_cast<char*>("g"), Agundirected, nullptr)};
    Agraph_t* const graph = laidOutGraph.graph;
    // Nodes are points the size of a vertex's circle; no text is measured.
    setDefault(graph, AGNODE, "label", "");
    setDefault(graph, AGNODE, "shape", "circle");
    setDefault(graph, AGNODE, "fixedsize", "true");
    const std::string diameterInches = std::to_string(2.0 * polomerVrchola / 72);
    setDefault(graph, AGNODE, "width", diameterInches);
    setDefault(graph, AGNODE, "height", diameterInches);
    Agsym_t* pos = agattr(graph, AGNODE, const_cast<char*>("pos"), const_cast<char*>(""));
    Agsym_t* pin = agattr(graph, AGNODE, const_cast<char*>("pin"), const_cast<char*>("false"));
    if (pinned) {
        setDefault(graph, AGRAPH, "inputscale", "72");
        setDefault(graph, AGRAPH, "notranslate", "true");
    }

    std::vector<Agnode_t*> nodes(piece.vertices.size());
    std::vector<Agnode_t*> nodeOf(collected.names.size());
    for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
        const std::size_t v = index(piece.vertices[i]);
        nodes[i] = agnode(graph, const_cast<char*>(std::to_string(i).c_str()), 1);
        nodeOf[v] = nodes[i];
        if (pinned && collected.placed[v]) {
            // Graphviz's y grows upwards, the surface's downwards.
            const std::string place = shortestDecimal(collected.coordinates[2 * v]) + "," +
                                      shortestDecimal(-collected.coordinates[2 * v + 1]);
            agxset(nodes[i], pos, const_cast<char*>(place.c_str()));
            agxset(nodes[i], pin, const_cast<char*>("true"));
        }
    }
    for (const std::size_t i : piece.edges) {
        const CollectedGraph::Edge& e = collected.edges[i];
        agedge(graph, nodeOf[index(e.source)], nodeOf[index(e.target)], nullptr, 1);
    }
    if (gvLayout(graphvizContext(), graph, engine) != 0 || messages.anyError()) {
        std::string text = messages.text();
        throw FileError("Graf zo súboru „" + fileName +
                        "“ sa nepodarilo rozmiestniť: Graphviz ho odmietol" +
                        (text.empty() ? "." : " (" + text + ")."));
    }
    std::vector<double> points;
    points.reserve(2 * nodes.size());
    for (Agnode_t* n : nodes) {
        points.push_back(ND_coord(n).x);
        points.push_back(-ND_coord(n).y);
    }
    if (pinned) {
        // neato keeps the pins' distances but moves the whole (notranslate or not): the first
        // pin brings the layout back to the file's frame.
        for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
            const std::size_t v = index(piece.vertices[i]);
            if (!collected.placed[v])
                continue;
            const double dx = collected.coordinates[2 * v] - points[2 * i];
            const double dy = collected.coordinates[2 * v + 1] - points[2 * i + 1];
            for (std::size_t j = 0; j < points.size(); j += 2) {
                points[j] += dx;
                points[j + 1] += dy;
            }
            break;
        }
    }
    return points;
}

struct Box
{
    double left, top, right, bottom;
};

Box boundingBox(const std::vector<double>& points)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Box box{infinity, infinity, -infinity, -infinity};
    for (std::size_t i = 0; i < points.size(); i += 2) {
        box.left = std::min(box.left, points[i]);
        box.right = std::max(box.right, points[i]);
        box.top = std::min(box.top, points[i + 1]);
        box.bottom = std::max(box.bottom, points[i + 1]);
    }
    return box;
}

// Moves each laid out piece into rows, the tallest first, the rows about as long as makes the
// whole about the surface's proportions; one pass after the sort. `layouts` are the pieces'
// points; returns how far each piece moves (x and y of each in turn).
std::vector<double> packInRows(const std::vector<std::vector<double>>& layouts)
{
    // Each piece keeps a vertex's diameter of room around its vertices' circles.
    constexpr double room = 2.0 * polomerVrchola;
    std::vector<Box> boxes;
    boxes.reserve(layouts.size());
    double area = 0, widest = 0;
    for (const std::vector<double>& points : layouts) {
        Box b = boundingBox(points);
        b = {b.left - polomerVrchola, b.top - polomerVrchola, b.right + polomerVrchola + room,
             b.bottom + polomerVrchola + room};
        area += (b.right - b.left) * (b.bottom - b.top);
        widest = std::max(widest, b.right - b.left);
        boxes.push_back(b);
    }
    const double rowLength =
        std::max(widest, std::sqrt(area * static_cast<double>(sirkaPlochy) / vyskaPlochy));
    std::vector<std::size_t> order(layouts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].bottom - boxes[a].top > boxes[b].bottom - boxes[b].top;
    });
    std::vector<double> shifts(2 * layouts.size());
    double x = 0, y = 0, rowHeight = 0;
    for (const std::size_t i : order) {
        const Box& b = boxes[i];
        if (x > 0 && x + (b.right - b.left) > rowLength) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        shifts[2 * i] = x - b.left;
        shifts[2 * i + 1] = y - b.top;
        x += b.right - b.left;
        rowHeight = std::max(rowHeight, b.bottom - b.top);
    }
    return shifts;
}
// Refuses, before Graphviz starts, a layout of `laidOut` expected to take longer than a minute,
// or more memory than the process's limits leave (Graphviz writes through the null pointer of a
// failed allocation; std::bad_alloc is "Nedostatok pamäte.").
void refuseLongLayout(const std::vector<const Piece*>& laidOut, const std::string& fileName)
{
    double seconds = 0;
    std::uint64_t largestBytes = 0;
    const Piece* largest = nullptr;
    for (const Piece* piece : laidOut) {
        seconds += layoutSeconds(*piece);
        largestBytes = std::max(largestBytes, layoutBytes(*piece));
        if (largest == nullptr || piece->size() > largest->size())
            largest = piece;
    }
    if (seconds <= longestLayoutSeconds) {
        requireMemory(largestBytes);
        return;
    }
    const std::string piece = largest == nullptr
                                  ? std::string()
                                  : "; najväčšia súvislá časť má " +
                                        std::to_string(largest->vertices.size()) + " vrcholov a " +
                                        std::to_string(largest->edges.size()) + " hrán";
    throw FileError("Graf zo súboru „" + fileName +
                    "“ je na rozmiestnenie príliš veľký: Graphviz by jeho vrcholy bez polohy "
                    "rozmiestňoval dlhšie ako minútu (asi " +
                    std::to_string(std::llround(seconds)) + " s" + piece +
                    "). Dajte vrcholom polohy v súbore (DOT pos, GraphML a GEXF x a y, JSON x a "
                    "y), napríklad z programu sfdp -Tdot; info a prevod do iného formátu ako .dat "
                    "polohy nepotrebujú.");
}
} // namespace

std::string layOutUnplaced(CollectedGraph& collected, const std::string& fileName)
{
    const std::vector<Piece> pieces = connectedPieces(collected);
    // The pieces with a placed vertex are laid out together around their pins when neato can
    // take them, the file's order of their vertices and edges kept; the others are packed below
    // them.
    Piece together;
    std::vector<bool> anchored(pieces.size(), false);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (const std::int32_t v : pieces[p].vertices)
            anchored[p] = anchored[p] || collected.placed[index(v)];
        if (!anchored[p])
            continue;
        together.vertices.insert(together.vertices.end(), pieces[p].vertices.begin(),
                                 pieces[p].vertices.end());
        together.edges.insert(together.edges.end(), pieces[p].edges.begin(), pieces[p].edges.end());
    }
    std::sort(together.vertices.begin(), together.vertices.end());
    std::sort(together.edges.begin(), together.edges.end());
    const bool pinned = !together.vertices.empty() && together.size() <= largestForNeato;

    std::vector<const Piece*> free;
    for (std::size_t p = 0; p < pieces.size(); ++p)
        if (!(pinned && anchored[p]))
            free.push_back(&pieces[p]);
    std::vector<const Piece*> laidOut = free;
    if (pinned)
        laidOut.push_back(&together);
    refuseLongLayout(laidOut, fileName);

    // Graphviz says nothing of how far it is; the step has no total.
    const ProgressScope layout(ProgressStep::Layout, 0, fileName);
    bool usedSfdp = false;
    std::vector<double> points(2 * collected.names.size());
    auto placeAt = [&](const Piece& piece, const std::vector<double>& piecePoints, double dx,
                       double dy) {
        for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
            points[2 * index(piece.vertices[i])] = piecePoints[2 * i] + dx;
            points[2 * index(piece.vertices[i]) + 1] = piecePoints[2 * i + 1] + dy;
        }
    };

    Box pinnedBox{0, 0, 0, 0};
    if (pinned) {
        const std::vector<double> piecePoints =
            layOutPiece(collected, together, "neato", true, fileName);
        placeAt(together, piecePoints, 0, 0);
        pinnedBox = boundingBox(piecePoints);
    }

    std::vector<std::vector<double>> layouts;
    for (const Piece* piece : free) {
        if (piece->vertices.size() == 1) {
            layouts.push_back({0, 0});
            continue;
        }
        const bool large = piece->size() > largestForNeato;
        usedSfdp = usedSfdp || large;
        layouts.push_back(
            layOutPiece(collected, *piece, large ? "sfdp" : "neato", false, fileName));
    }
    const std::vector<double> shifts = packInRows(layouts);
    // Below the pinned vertices, a vertex's diameter apart, from their left edge.
    const double belowX = pinned ? pinnedBox.left - polomerVrchola : 0;
    const double belowY = pinned ? pinnedBox.bottom + 3.0 * polomerVrchola : 0;
    for (std::size_t i = 0; i < free.size(); ++i)
        placeAt(*free[i], layouts[i], shifts[2 * i] + belowX, shifts[2 * i + 1] + belowY);

    // Pinned vertices stay where they are and the others come in the same frame; otherwise
    // the layout is scaled and centred into its box.
    if (!pinned)
        VlozDoPlochy(points, targetBox(collected));
    for (std::size_t i = 0; i < collected.names.size(); ++i) {
        if (collected.placed[i])
            continue;
        collected.coordinates[2 * i] = points[2 * i];
        collected.coordinates[2 * i + 1] = points[2 * i + 1];
        collected.placed[i] = true;
    }
    return usedSfdp ? "sfdp" : "neato";
}
