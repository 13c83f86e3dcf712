// The pictures of whole graphs, as the program draws them: the fast canvas must leave the
// very same pixels as a plain QPainter drawing of the same operations, on bitmaps of every
// device pixel ratio a desktop gives.
#include "raster/canvas_surfaces.h"
#include "support/graph_scenes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {
struct Scene
{
    const char* name;
    std::function<std::unique_ptr<TGraf>(Canvas*)> make;
};

const Scene scenes[] = {
    {"densest", [](Canvas* c) { return densestGraph(c, 7); }},
    {"random99", [](Canvas* c) { return randomGraph(c, 99, 11); }},
    {"random30", [](Canvas* c) { return randomGraph(c, 30, 12); }},
    {"random7", [](Canvas* c) { return randomGraph(c, 7, 13); }},
    {"random2", [](Canvas* c) { return randomGraph(c, 2, 14); }},
    {"grid16", [](Canvas* c) { return gridGraph(c, 16, 15); }},
    {"grid3", [](Canvas* c) { return gridGraph(c, 3, 16); }},
};

class GraphPixels : public ::testing::TestWithParam<std::tuple<QSize, Scene, qreal>>
{
};

TEST_P(GraphPixels, fastDrawingMatchesQPainterWithAndWithoutSelection)
{
    const auto& [size, scene, ratio] = GetParam();
    TwoSurfaces surfaces(size, ratio);
    std::unique_ptr<TGraf> graf = scene.make(&surfaces.reference);
    auto redraw = [&] {
        graf->Platno = &surfaces.reference;
        graf->Kresli();
        graf->Platno = &surfaces.fast;
        graf->Kresli();
        return surfaces.same();
    };

    EXPECT_TRUE(redraw()) << "nothing selected";

    // The vertex in the middle of the list: its red edges lie over earlier and later ones.
    TVrchol* selected = graf->DajVrchol(graf->PocetVrcholov / 2 + 1);
    graf->Oznaceny = selected;
    EXPECT_TRUE(redraw()) << "a vertex selected";

    // Dragged partly off the surface, where its circle, name, labels and red lines are cut.
    const QPoint dragged[] = {
        {-12, size.height() / 2}, {size.width() / 3, -7}, {size.width() + 4, size.height() - 3}};
    for (QPoint p : dragged) {
        selected->X = p.x();
        selected->Y = p.y();
        EXPECT_TRUE(redraw()) << "selected vertex at " << p.x() << ", " << p.y();
    }

    graf->Oznaceny = nullptr;
    EXPECT_TRUE(redraw()) << "selection cleared";
}

std::string graphPixelsName(const ::testing::TestParamInfo<GraphPixels::ParamType>& param)
{
    const QSize size = std::get<0>(param.param);
    const qreal ratio = std::get<2>(param.param);
    return std::string(std::get<1>(param.param).name) + "_" + std::to_string(size.width()) + "x" +
           std::to_string(size.height()) + (ratio == 1 ? "" : "_at" + ratioName(ratio));
}

// Every redraw must clear all that the previous one drew, wherever it was: vertices jump
// about between redraws, so nothing of an old line, label or circle may survive.
class GraphPixelsOverTime : public ::testing::TestWithParam<qreal>
{
};

TEST_P(GraphPixelsOverTime, redrawsLeaveNothingBehind)
{
    for (QSize size : {defaultSurface, maximisedSurface}) {
        TwoSurfaces surfaces(size, GetParam());
        std::unique_ptr<TGraf> graf = randomGraph(&surfaces.reference, 12, 31);
        std::mt19937 random(5);
        for (int round = 0; round < 30; ++round) {
            TVrchol* v = graf->DajVrchol(std::uniform_int_distribution<int>(1, 12)(random));
            v->X = std::uniform_int_distribution<std::int32_t>(-20, size.width() + 20)(random);
            v->Y = std::uniform_int_distribution<std::int32_t>(-20, size.height() + 20)(random);
            graf->Oznaceny = round % 3 == 0 ? v : nullptr;
            graf->ZobrazNazvy = round % 4 != 0;
            graf->Platno = &surfaces.reference;
            graf->Kresli();
            graf->Platno = &surfaces.fast;
            graf->Kresli();
            ASSERT_TRUE(surfaces.same()) << "round " << round << " at " << size.width();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, GraphPixels,
                         ::testing::Combine(::testing::Values(defaultSurface, maximisedSurface),
                                            ::testing::ValuesIn(scenes),
                                            ::testing::ValuesIn(surfaceRatios)),
                         graphPixelsName);
INSTANTIATE_TEST_SUITE_P(Ratios, GraphPixelsOverTime, ::testing::ValuesIn(surfaceRatios),
                         [](const auto& param) { return ratioName(param.param); });
} // namespace
