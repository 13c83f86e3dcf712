#pragma once

#include <QImage>
#include <QSize>

// The bitmap of a drawing surface at a device pixel ratio. The canvases draw in logical
// pixels, the coordinates of the graph; each is `ratio` device pixels of the bitmap wide
// (QImage::devicePixelRatio). Any QImage of a 32-bit format with its ratio set will do; this
// makes one the way the program does.

// White, 32 bits a pixel, the logical size times the ratio rounded up.
QImage makeSurfaceBitmap(QSize logicalSize, qreal ratio);

// The logical size of a bitmap: its device size divided by its ratio, rounded down, so that
// a bitmap made for a logical size reports that size at any ratio.
QSize logicalSizeOf(const QImage& bitmap);

// The bitmap's ratio when it is a whole number of device pixels (1, 2, 3…), else 0.
int wholeRatioOf(const QImage& bitmap);
