#pragma once

#include "qtplatform/raster/thick_line_rasterizer.h"

#include <array>
#include <cstdint>

// The pixels QPainter sets for a canvas line of a pen 2 pixels wide (round caps) on a bitmap of
// device pixel ratio 2: Qt strokes it into a band with a half circle at each end and fills that
// outline. The band is scanned as Qt's scan converter scans it (its corners worked out as Qt's
// stroker works them out, rounded to 26.6 fixed point, each row from where its left edge
// crosses the row's centre to where its right edge does); each half circle sets the pixels
// whose centres lie within 2 of its end point. Only for lines that keep 4 device pixels inside
// the buffer at every end, where nothing is cut: false for others (and for points), which
// QPainter must draw. The LinePixels.twoPixelPen tests (tests/qt/canvas_primitives_test.cpp)
// compare it with QPainter and fail if a Qt upgrade changes the rule.
bool planRoundCappedLine2px(int bufferWidth, int bufferHeight, std::int32_t x1, std::int32_t y1,
                            std::int32_t x2, std::int32_t y2, std::array<ThickLinePlan, 3>& plans);
