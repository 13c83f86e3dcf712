#include "model/graph.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<std::pair<TVrchol*, std::int32_t>> hrany(TVrchol* v)
{
    std::vector<std::pair<TVrchol*, std::int32_t>> out;
    for (THrana* e = Ako<THrana>(v->Hrany); e; e = Ako<THrana>(e->Dalsia))
        out.emplace_back(Ako<TVrchol>(e->Ciel), e->Ohodnotenie);
    return out;
}
} // namespace

TEST(GraphList, emptyGraphHasNoVertices)
{
    TGraf g(nullptr);
    EXPECT_EQ(g.DajVrchol(1), nullptr);
    TVrchol cudzi("x", 0, 0);
    EXPECT_EQ(g.IndexVrchola(&cudzi), 0);
    g.Vymaz();
    EXPECT_EQ(g.PocetVrcholov, 0);
}

TEST(GraphList, positionsCountFromOne)
{
    TGraf g(nullptr);
    g.PridajVrchol("U", 1, 2);
    g.PridajVrchol("V", 3, 4);
    g.PridajVrchol("W", 5, 6);
    TVrchol* u = g.DajVrchol(1);
    TVrchol* v = g.DajVrchol(2);
    TVrchol* w = g.DajVrchol(3);
    ASSERT_TRUE(u && v && w);
    EXPECT_EQ(u->Nazov, "U");
    EXPECT_EQ(v->Nazov, "V");
    EXPECT_EQ(w->Nazov, "W");
    EXPECT_EQ(g.DajVrchol(0), nullptr);
    EXPECT_EQ(g.DajVrchol(-1), nullptr);
    EXPECT_EQ(g.DajVrchol(4), nullptr);
    EXPECT_EQ(g.IndexVrchola(w), 3);
    EXPECT_EQ(g.IndexVrchola(nullptr), 0);
    EXPECT_EQ(g.PocetVrcholov, 3);
}

TEST(GraphList, removingAnEdgeTakesTheFirstMatchOnly)
{
    TGraf g(nullptr);
    g.PridajVrchol("U", 0, 0);
    g.PridajVrchol("V", 0, 0);
    g.PridajVrchol("W", 0, 0);
    TVrchol *u = g.DajVrchol(1), *v = g.DajVrchol(2), *w = g.DajVrchol(3);
    g.PridajHranu(u, v, 4);
    g.PridajHranu(u, v, 7);
    g.PridajHranu(u, w, 1);
    g.ZrusHranu(u, v);
    using E = std::vector<std::pair<TVrchol*, std::int32_t>>;
    EXPECT_EQ(hrany(u), (E{{v, 7}, {w, 1}}));
    EXPECT_TRUE(g.JeHrana(u, v));
    g.ZrusHranu(u, v);
    EXPECT_EQ(hrany(u), (E{{w, 1}}));
    g.ZrusHranu(u, v);
    EXPECT_EQ(hrany(u), (E{{w, 1}}));
    // Appending after removing the last edge still appends at the end.
    g.ZrusHranu(u, w);
    g.PridajHranu(u, v, 2);
    g.PridajHranu(u, w, 3);
    EXPECT_EQ(hrany(u), (E{{v, 2}, {w, 3}}));
}
