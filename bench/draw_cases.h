#pragma once

// The drawing benchmark's cases and its baseline, shared by the redraw and the drag-frame
// benchmarks.

#include "model/graph.h"

#include <QSize>

#include <memory>

// The graphs drawn: the densest one "Generuj graf" can make (99 vertices, 9,702 edges), a
// typical "Generuj graf" of 99 vertices, the 16 × 16 grid, and a loaded file of 20,000
// vertices with distinct names and no edges.
enum class Scene { densest, typical, grid, manyNames };
std::unique_ptr<TGraf> makeScene(Scene scene, Canvas* canvas);
const char* sceneName(Scene scene);

// The surface at the window's default size and in a maximised window on a 1920 × 1080 screen.
QSize surfaceSize(int index);

// Milliseconds of one plain QPainter redraw of the case on a bitmap of the logical `size` at
// the device pixel `ratio`, measured once per run and remembered, so that every case of the
// run is compared with the same baseline.
double baselineMilliseconds(Scene scene, QSize size, bool selected, qreal ratio);
void rememberBaseline(Scene scene, QSize size, bool selected, qreal ratio, double milliseconds);

// The program's application object on the headless platform (unless one was chosen), made
// on first use: the benchmark's main is Google Benchmark's own.
void ensureQtApplication();
