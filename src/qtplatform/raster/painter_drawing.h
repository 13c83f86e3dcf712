#pragma once

#include "platform/color.h"

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdint>

// The canvas operations drawn with QPainter, on a painter already begun on the bitmap.
// They are the reference drawing of the surface; the fast canvas also hands them what it
// does not draw itself, so that both give the same pixels there by construction.

QColor toQColor(TColor color);

// The colour the platform gives window text, which a new canvas takes as its font colour.
TColor defaultWindowTextColor();

// The pen of a canvas line: solid, rounded ends and joins when wider than one pixel.
QPen canvasPen(TColor color, int width);

// Fills x1 <= x < x2, y1 <= y < y2, as far as it lies on the surface of size `surface` (in
// the painter's logical pixels) the drawing is made for.
void paintFillRect(QPainter& painter, TColor brush, QSize surface, std::int32_t x1, std::int32_t y1,
                   std::int32_t x2, std::int32_t y2);
// The ellipse inscribed in the box, filled with `brush` and outlined with `pen`.
void paintEllipse(QPainter& painter, const QPen& pen, TColor brush, std::int32_t x1,
                  std::int32_t y1, std::int32_t x2, std::int32_t y2);
void paintLine(QPainter& painter, const QPen& pen, QPoint from, QPoint to);
// The text on an opaque box of `brush`, the text's advance wide and the painter font's
// height tall, its top-left corner at (x, y). Nothing is drawn for an anchor that
// textAnchorTooFar rejects.
void paintText(QPainter& painter, TColor font, TColor brush, std::int32_t x, std::int32_t y,
               const QString& text);

// Qt places text in 26.6 fixed point, which does not reach beyond about 2^25 device pixels;
// a text anchored that far away on a bitmap of this device pixel ratio is left out, as it is
// far off any bitmap.
bool textAnchorTooFar(std::int32_t x, std::int32_t y, qreal ratio = 1);
