#pragma once

#include "qtplatform/raster/pixel_buffer.h"

#include <QPointF>

#include <cstdint>

// Fills the pixels that Qt's raster engine sets for an aliased solid line of a pen wider
// than one device pixel between a and b (device coordinates): the band `relativeWidth`
// times the line's length wide, lengthened by half the width at both ends for a square cap,
// cut to the buffer, its corners snapped to 26.6 fixed point and sampled at the centres of
// the pixels. Like drawLine1px, the rule is Qt's, not our own: the LinePixels tests at
// ratio 2 (tests/qt/canvas_primitives_test.cpp) compare it with QPainter and fail if a Qt
// upgrade changes it.
void drawThickLine(const PixelBuffer& buffer, QPointF a, QPointF b, double relativeWidth,
                   bool squareCap, std::uint32_t pixel);

// A canvas line of a one-pixel pen drawn on a bitmap of `scale` device pixels to a pixel of
// the drawing (scale 2 or more): the pixels QPainter sets for it on such a bitmap, a line of
// `scale` device pixels wide with square caps, or a square of twice that for a point.
void drawScaledLine1px(const PixelBuffer& buffer, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2, int scale, std::uint32_t pixel);
