/*
 * Draws canvas shapes and texts through the caller's QPainter, whose pen or brush they may leave
 * changed. Ends may span the 32-bit range, so rectangles are clamped to the surface, ellipses are
 * measured in doubles and texts anchored too far out are skipped.
 */
#include "qtplatform/raster/painter_drawing.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

QColor toQColor(TColor color)
{
    return QColor(color.r, color.g, color.b);
}

TColor defaultWindowTextColor()
{
    const QColor c = QGuiApplication::palette().color(QPalette::WindowText);
    return TColor{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())};
}

QPen canvasPen(TColor color, int width)
{
    QPen pen(toQColor(color));
    pen.setWidth(width);
    // Width 1 keeps Qt's default square cap, which drawLine1px reproduces.
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

void paintFillRect(QPainter& painter, TColor brush, QSize surface, std::int32_t x1, std::int32_t y1,
                   std::int32_t x2, std::int32_t y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    // Only the part on the surface matters; clamping keeps widths inside int.
    const QRect r(
        QPoint(std::max(x1, -1), std::max(y1, -1)),
        QPoint(std::min(x2, surface.width() + 1) - 1, std::min(y2, surface.height() + 1) - 1));
    // Off the surface the corners cross: on one 100 wide, x1 = 200 and x2 = 300 give left 200 and
    // right 100, which is empty.
    if (r.isEmpty())
        return;
    painter.fillRect(r, toQColor(brush));
}

void paintEllipse(QPainter& painter, const QPen& pen, TColor brush, std::int32_t x1,
                  std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    painter.setPen(pen);
    painter.setBrush(toQColor(brush));
    // The same pixels as the integer rectangle, but no width can overflow.
    painter.drawEllipse(QRectF(x1, y1, double(x2) - x1, double(y2) - y1));
}

void paintLine(QPainter& painter, const QPen& pen, QPoint from, QPoint to)
{
    painter.setPen(pen);
    painter.drawLine(from, to);
}

bool textAnchorTooFar(std::int32_t x, std::int32_t y, qreal ratio)
{
    const double limit = (1 << 24) / std::max(ratio, 1.0);
    // Widening before abs matters, as the smallest 32-bit value has no positive int counterpart.
    // At ratio 2 the limit is 8388608 logical units, itself still accepted.
    return std::abs(double(x)) > limit || std::abs(double(y)) > limit;
}

void paintText(QPainter& painter, TColor font, TColor brush, std::int32_t x, std::int32_t y,
               const QString& text)
{
    if (textAnchorTooFar(x, y, painter.device()->devicePixelRatio()))
        return;
    const QFontMetrics metrics(painter.font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(box, toQColor(brush));
    painter.setPen(toQColor(font));
    // drawText takes the baseline, so adding the ascent makes y the top of the box.
    painter.drawText(x, y + metrics.ascent(), text);
}
