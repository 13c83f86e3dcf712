// A full redraw (Kresli) of the graphs that load the surface most, by the plain QPainter
// canvas (the baseline) and by the program's fast canvas, at the window's default surface
// and at a maximised one. Arguments: scene (0 densest, 1 typical 99, 2 grid 16 × 16,
// 3 20,000 distinct names), surface (0 706 × 493, 1 1821 × 1080), selected vertex (0 no, 1 yes),
// device pixel ratio of the bitmap (1, or 2 as on a screen scaled to 200 %). Counters: ms = wall
// time per redraw; x_baseline = the baseline's time for the same case in this run divided by this
// one's (only on the fast cases).

#include "draw_cases.h"

#include "support/graph_scenes.h"

#include "qtplatform/raster/qt_canvas.h"
#include "qtplatform/raster/reference/qpainter_canvas.h"
#include "qtplatform/raster/surface_bitmap.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <functional>

namespace {
struct Case
{
    Scene scene;
    QSize size;
    bool selected;
    qreal ratio;
};

Case caseOf(const benchmark::State& state)
{
    return {static_cast<Scene>(state.range(0)), surfaceSize(static_cast<int>(state.range(1))),
            state.range(2) != 0, static_cast<qreal>(state.range(3))};
}

void label(benchmark::State& state, const Case& c, const TGraf& graf)
{
    state.SetLabel(std::string(sceneName(c.scene)) + " " + std::to_string(c.size.width()) + "x" +
                   std::to_string(c.size.height()) + (c.selected ? " selected" : "") +
                   (c.ratio != 1 ? " at ratio " + QString::number(c.ratio).toStdString() : "") +
                   ", " + std::to_string(graf.PocetVrcholov) + " vertices, " +
                   std::to_string(edgeCount(graf)) + " edges");
}

// Redraws as the program does between two paints: Kresli, then painting ends. `extra` goes
// to the canvas's constructor after the bitmap.
template <class CanvasType, class... Extra>
double redrawMilliseconds(benchmark::State& state, const Case& c, const Extra&... extra)
{
    QImage bitmap = makeSurfaceBitmap(c.size, c.ratio);
    CanvasType canvas(bitmap, extra...);
    std::unique_ptr<TGraf> graf = makeScene(c.scene, &canvas);
    if (c.selected)
        graf->Oznaceny = graf->DajVrchol(50);
    label(state, c, *graf);
    graf->Kresli(); // glyph and label caches filled, as after the first frame
    canvas.finishPainting();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        graf->Kresli();
        canvas.finishPainting();
        benchmark::DoNotOptimize(bitmap.constBits());
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const double ms = took.count() / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    return ms;
}

void BM_KresliQPainterBaseline(benchmark::State& state)
{
    ensureQtApplication();
    const Case c = caseOf(state);
    const double ms = redrawMilliseconds<QPainterCanvas>(state, c);
    rememberBaseline(c.scene, c.size, c.selected, c.ratio, ms);
}

void BM_KresliFast(benchmark::State& state)
{
    ensureQtApplication();
    const Case c = caseOf(state);
    const double ms = redrawMilliseconds<QtCanvas>(state, c);
    state.counters["x_baseline"] = baselineMilliseconds(c.scene, c.size, c.selected, c.ratio) / ms;
}

// The fast canvas keeps the plans of the last redraw's lines (LinePlanMemo). Here it keeps
// none and plans every line anew, as on the first redraw after the graph or the surface
// changed: the cost of a redraw that finds no plan.
void BM_KresliFastPlanningEveryLine(benchmark::State& state)
{
    ensureQtApplication();
    const Case c = caseOf(state);
    CanvasCacheLimits limits;
    limits.linePlans = 0;
    const double ms = redrawMilliseconds<QtCanvas>(state, c, std::function<void()>{}, limits);
    state.counters["x_baseline"] = baselineMilliseconds(c.scene, c.size, c.selected, c.ratio) / ms;
}

// A screen scaled to 200 %: the densest graph, whose lines and weights dominate.
void ratio2Cases(benchmark::internal::Benchmark* b)
{
    for (int size : {0, 1}) {
        for (int selected : {0, 1})
            b->Args({0, size, selected, 2});
    }
}

void allCases(benchmark::internal::Benchmark* b)
{
    for (int scene : {0, 1, 2, 3}) {
        for (int size : {0, 1}) {
            for (int selected : {0, 1})
                b->Args({scene, size, selected, 1});
        }
    }
    ratio2Cases(b);
}
} // namespace

// The baseline first, so that the fast cases compare with it from the same run.
BENCHMARK(BM_KresliQPainterBaseline)->Apply(allCases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KresliFast)->Apply(allCases)->Unit(benchmark::kMillisecond)->UseRealTime();
// Lines are planned only on a bitmap of ratio 2 or more.
BENCHMARK(BM_KresliFastPlanningEveryLine)
    ->Apply(ratio2Cases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
