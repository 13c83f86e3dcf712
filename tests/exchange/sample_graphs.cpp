/*
 * Turns plain vertex and edge lists into a TGraf and back, and supplies the sample graphs in that
 * form. build and describe are inverses over positions counted from 1: one resolves them to vertex
 * pointers, the other turns pointers back into positions. Graphs with separate vertex objects can
 * therefore be compared by value, with the order of vertices and edges counting too.
 */
#include "exchange/sample_graphs.h"

#include "platform/random.h"
#include "support/null_canvas.h"

#include <algorithm>
#include <climits>

std::vector<NamedSample> sampleGraphs()
{
    std::vector<NamedSample> out;
    out.push_back({"WorkedExample", {{"A", 10, 20, {{2, 5}}}, {"Bc", 30, 40, {}}}});
    out.push_back({"Empty", {}});

    // Names that each format must escape or leave alone, one way or another.
    const std::vector<std::string> names = {
        "s medzerou",
        "\"v úvodzovkách\"",
        "<b>&amp;</b>",
        "riadok\ndruhý",
        "spätná\\lomka",
        "končí lomkou\\",
        "\\N \\G \\n \\l \\\\",
        "Žltý kôň ďaleko",
        "",
        " okraje ",
        "a;b,c=d{e}[f]",
        "-> -- // /* */ #",
        "'apostrof'",
        "tab\there",
        "\r\nCRLF",
        "€ 😀 ∑",
        "]]> --> ?>",
        "\\\"",
        "node",
        "digraph",
    };
    SampleGraph tricky;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto n = static_cast<std::int32_t>(i);
        // The targets form a ring: n = 0 points to vertex 2, n = 18 to 20, and n = 19 wraps to 1.
        // The 20 must match the number of names.
        tricky.push_back({names[i], 40 + 30 * n, 300 - 10 * n, {{(n + 1) % 20 + 1, n}}});
    }
    out.push_back({"TrickyNames", tricky});

    // Identical edges are repeated on purpose, so a reader or writer that merges duplicates fails
    // the comparison.
    out.push_back({"ParallelEdgesAndSelfLoops",
                   {{"P", 100, 100, {{2, 1}, {1, 7}, {2, 1}, {2, 3}, {1, 7}, {3, 0}}},
                    {"Q", 200, 150, {{1, 4}, {2, 2}, {1, 4}}},
                    {"R", 150, 250, {}}}});

    // Declared before the graph that is given its address, so it is destroyed after it.
    NullCanvas canvas;
    RandSeed(31);
    const auto random = TGraf::CreateNahodny(99, &canvas);
    out.push_back({"Random99", describe(*random)});

    // The corners of the coordinates the drawing draws whatever the edges (a file with a
    // vertex beyond them is refused).
    out.push_back({"Extremes",
                   {{"min", najmensiaSuradnica, najmensiaSuradnica, {{1, INT_MIN}, {1, INT_MAX}}},
                    {"max", najvacsiaSuradnica, najvacsiaSuradnica, {{2, -1}, {2, 0}}},
                    {"zero", 0, 0, {{3, INT_MAX}}}}});
    return out;
}

void build(TGraf& graph, const SampleGraph& sample)
{
    // All vertices come first, since an edge may target a later one. Targets count from 1, so the
    // graph must start empty.
    for (const SampleVertex& v : sample)
        graph.PridajVrchol(v.name, v.x, v.y);
    for (std::size_t i = 0; i < sample.size(); ++i) {
        TVrchol* source = graph.DajVrchol(static_cast<std::int32_t>(i + 1));
        for (const SampleEdge& e : sample[i].edges)
            graph.PridajHranu(source, graph.DajVrchol(e.target), e.weight);
    }
}

SampleGraph describe(const TGraf& graph)
{
    SampleGraph out;
    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
        SampleVertex d{v->Nazov, v->X, v->Y, {}};
        for (THrana* e = Ako<THrana>(v->Hrany); e != nullptr; e = Ako<THrana>(e->Dalsia))
            d.edges.push_back({graph.IndexVrchola(Ako<TVrchol>(e->Ciel)), e->Ohodnotenie});
        out.push_back(std::move(d));
    }
    return out;
}

// Works on its own copy, byte for byte: "\r\nCRLF" gets two blanks, not one.
SampleGraph withoutLineBreaks(SampleGraph sample)
{
    for (SampleVertex& v : sample)
        std::replace_if(
            v.name.begin(), v.name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return sample;
}
