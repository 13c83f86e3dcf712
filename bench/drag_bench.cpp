// One frame of a drag on the densest graph, as the program lives it: a mouse move with the
// left button held is sent to the real main window's drawing surface (Image1), which moves
// the selected vertex and redraws the whole graph (Posun, Kresli); then the event loop
// runs until the surface has painted itself into the window. Argument: surface
// (0 706 × 493, 1 1821 × 1080). Counters: ms = wall time per frame; x_baseline = the
// plain QPainter redraw alone (without any painting of the window) divided by the frame;
// paints = surface paint events per frame (1 when every move is shown once). The surface has
// the screen's device pixel ratio: run with QT_SCALE_FACTOR=2 for a screen scaled to 200 %;
// the baseline is then drawn at that ratio too.

#include "draw_cases.h"

#include "app/main_window.h"

#include <benchmark/benchmark.h>

#include "support/paint_counter.h"

#include <QApplication>
#include <QMouseEvent>

#include <chrono>

namespace {
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_DragFrameDensest(benchmark::State& state)
{
    ensureQtApplication();
    const QSize surface = surfaceSize(static_cast<int>(state.range(0)));
    TForm1 form;
    // The column of commands is 99 pixels wide; the surface takes the rest.
    form.resize(surface.width() + 99, surface.height());
    form.show();
    QApplication::processEvents();
    ImageControl* image = form.Image1;
    if (image->size() != surface) {
        state.SkipWithError("the surface did not take the expected size");
        return;
    }

    form.Graf = makeScene(Scene::densest, &image->canvas());
    form.Graf->Kresli();
    const TVrchol* grabbed = form.Graf->DajVrchol(50);
    const QPoint start(grabbed->X, grabbed->Y);
    sendMouse(image, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    if (!form.Graf->JeOznaceny() || !form.Graf->Tahanie) {
        state.SkipWithError("the press did not start a drag");
        return;
    }

    PaintCounter counter;
    image->installEventFilter(&counter);
    int frame = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Small steps around the starting point, as a hand moves.
        const QPoint to = start + QPoint((frame % 7) * 3 - 9, (frame % 5) * 2 - 4);
        ++frame;
        const int before = counter.paints;
        sendMouse(image, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        while (counter.paints == before)
            QApplication::processEvents();
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
    image->removeEventFilter(&counter);
    sendMouse(image, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);

    const double ms = took.count() / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    const qreal ratio = image->bitmap().devicePixelRatio();
    state.counters["x_baseline"] = baselineMilliseconds(Scene::densest, surface, true, ratio) / ms;
    state.counters["paints"] = static_cast<double>(counter.paints) / frame;
    state.SetLabel("densest " + std::to_string(surface.width()) + "x" +
                   std::to_string(surface.height()) + " at ratio " +
                   QString::number(ratio).toStdString());
}
} // namespace

BENCHMARK(BM_DragFrameDensest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
