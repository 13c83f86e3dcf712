/*
 * Builds the graphs the benchmarks draw and keeps one table of baseline times that their results
 * are divided by. A time enters the table from a benchmark that ran the case and hands it over, or
 * from the fallback here, which measures the case when a lookup finds nothing. Both use the same
 * key, so a later lookup finds either.
 */
#include "draw_cases.h"

#include "qtplatform/application.h"
#include "qtplatform/raster/reference/qpainter_canvas.h"
#include "support/graph_scenes.h"

#include "qtplatform/raster/surface_bitmap.h"
#include <QApplication>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>
#include <vector>

namespace {
using Key = std::tuple<Scene, int, int, bool, qreal>;

std::map<Key, double>& baselines()
{
    static std::map<Key, double> measured;
    return measured;
}

Key keyOf(Scene scene, QSize size, bool selected, qreal ratio)
{
    return {scene, size.width(), size.height(), selected, ratio};
}
} // namespace

std::unique_ptr<TGraf> makeScene(Scene scene, Canvas* canvas)
{
    switch (scene) {
    case Scene::densest:
        return densestGraph(canvas, 1);
    case Scene::typical:
        return randomGraph(canvas, 99, 2);
    case Scene::grid:
        return gridGraph(canvas, 16, 3);
    case Scene::manyNames:
        break;
    }
    return manyNamesGraph(canvas, 20'000, 4);
}

const char* sceneName(Scene scene)
{
    switch (scene) {
    case Scene::densest:
        return "densest";
    case Scene::typical:
        return "typical99";
    case Scene::grid:
        return "grid16";
    case Scene::manyNames:
        break;
    }
    return "names20000";
}

QSize surfaceSize(int index)
{
    return index == 0 ? QSize(706, 493) : QSize(1821, 1080);
}

void rememberBaseline(Scene scene, QSize size, bool selected, qreal ratio, double milliseconds)
{
    baselines()[keyOf(scene, size, selected, ratio)] = milliseconds;
}

double baselineMilliseconds(Scene scene, QSize size, bool selected, qreal ratio)
{
    const Key key = keyOf(scene, size, selected, ratio);
    if (auto found = baselines().find(key); found != baselines().end())
        return found->second;

    // Not run before in this run (filtered out): the median of a few redraws.
    ensureQtApplication();
    QImage bitmap = makeSurfaceBitmap(size, ratio);
    QPainterCanvas canvas(bitmap);
    std::unique_ptr<TGraf> graf = makeScene(scene, &canvas);
    if (selected)
        graf->Oznaceny = graf->DajVrchol(50);
    // Not timed: it fills the caches, so that the seven timed redraws start as later frames do.
    graf->Kresli();
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        const auto start = std::chrono::steady_clock::now();
        graf->Kresli();
        canvas.finishPainting();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    // Puts the fourth smallest of the seven times at index 3, the median: 5, 4, 9, 4, 6, 5 and 30
    // give 5, so one slow redraw does not move the baseline.
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    baselines()[key] = times[3];
    return times[3];
}

void ensureQtApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    // Qt chooses its platform while the application object is built, so the variable has to be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt refers to argc and argv for as long as the application exists, so they are static as it
    // is; locals would dangle after the return.
    static int argc = 1;
    static char name[] = "rhk31_bench";
    static char* argv[] = {name, nullptr};
    static Application application(argc, argv,
                                   QStringLiteral("RHK31")); // the program's own, with its font
}
