#pragma once

#include "qtplatform/raster/pixel_buffer.h"

#include <QPointF>

#include <array>
#include <cstdint>

// Rows of a wide line: from `firstRow` to `lastRow`, each filled from where its left edge
// crosses the row's centre to where its right edge does (16.16 fixed point in 64 bits, as
// the raster engine keeps its edges), the edges moving by their steps from row to row.
struct RowSpan
{
    int firstRow;
    int lastRow;
    std::int64_t left;
    std::int64_t right;
    std::int64_t leftStep;
    std::int64_t rightStep;
};

// A wide line as the rows it fills, at most four spans from the top down (a band's corners
// change its edges), already cut to the buffer it was planned for. Planning costs far more
// than filling a short stretch of rows, so a line drawn in pieces is planned once.
struct ThickLinePlan
{
    std::array<RowSpan, 4> spans;
    int count = 0;
};

// Plans the pixels that Qt's raster engine sets for an aliased solid line of a pen wider
// than one device pixel between a and b (device coordinates) on a buffer of that size: the
// band `relativeWidth` times the line's length wide, lengthened by half the width at both
// ends for a square cap, cut to the buffer, its corners snapped to 26.6 fixed point and
// sampled at the centres of the pixels. Like drawLine1px, the rule is Qt's, not our own: the
// LinePixels tests at ratio 2 (tests/qt/canvas_primitives_test.cpp) compare it with QPainter
// and fail if a Qt upgrade changes it.
ThickLinePlan planThickLine(int bufferWidth, int bufferHeight, QPointF a, QPointF b,
                            double relativeWidth, bool squareCap);

// Fills the rows of a span that lie between `firstRow` and `lastRow`.
void fillRowSpan(const PixelBuffer& buffer, const RowSpan& span, int firstRow, int lastRow,
                 std::uint32_t pixel);

// A canvas line of a one-pixel pen planned for a bitmap of `scale` device pixels to a pixel of
// the drawing (scale 2 or more): the pixels QPainter sets for it on such a bitmap, a line of
// `scale` device pixels wide with square caps, or a square of twice that for a point.
ThickLinePlan planScaledLine1px(int bufferWidth, int bufferHeight, std::int32_t x1, std::int32_t y1,
                                std::int32_t x2, std::int32_t y2, int scale);
