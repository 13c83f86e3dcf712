#pragma once

#include "qtplatform/raster/pixel_buffer.h"

#include <cstdint>

// Draws a solid line one pixel wide from (x1, y1) to (x2, y2) straight into the buffer,
// setting exactly the pixels that Qt's raster engine sets for an aliased 1-pixel pen with
// its default square cap: a point for a line of no length; otherwise one pixel per step
// along the longer axis, in 26.6 fixed point after a rough floating-point clip to one
// pixel around the buffer. Any 32-bit ends are fine: the clip bounds the work by the
// buffer's size, whatever the line's length. The rule is Qt's, copied rather than our own:
// the LinePixels tests (tests/qt/canvas_primitives_test.cpp) compare it with QPainter and
// fail if a Qt upgrade changes it.
void drawLine1px(const PixelBuffer& buffer, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                 std::int32_t y2, std::uint32_t pixel);

struct Segment
{
    double x1, y1, x2, y2;
};

// Cuts the segment where it leaves [xmin, xmax] x [ymin, ymax]; false when nothing is
// left. The ends are moved one after the other, x first, with the same floating-point
// steps as the raster engine, so that a cut end lands where Qt's does to the last bit.
bool clipSegment(Segment& s, double xmin, double xmax, double ymin, double ymax);
