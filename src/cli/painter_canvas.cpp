#include "cli/painter_canvas.h"

#include "qtplatform/raster/painter_drawing.h"

#include <QPainter>

#include <algorithm>

PainterCanvas::PainterCanvas(QPainter& painter, QSize surface)
    : StatefulCanvas(defaultWindowTextColor()), painter_(painter), surface_(surface)
{
}

std::int32_t PainterCanvas::width() const
{
    return surface_.width();
}

std::int32_t PainterCanvas::height() const
{
    return surface_.height();
}

void PainterCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // Only the part on the surface shows; clamping keeps widths inside int. The device's own
    // size is not the surface's when the drawing is scaled onto a paper page.
    const QRect r(
        QPoint(std::max(x1, -1), std::max(y1, -1)),
        QPoint(std::min(x2, surface_.width() + 1) - 1, std::min(y2, surface_.height() + 1) - 1));
    if (x2 > x1 && y2 > y1 && !r.isEmpty())
        painter_.fillRect(r, toQColor(brushColor()));
}

void PainterCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    paintEllipse(painter_, canvasPen(penColor(), penWidth()), brushColor(), x1, y1, x2, y2);
}

void PainterCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    current_ = QPoint(x, y);
}

void PainterCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    const QPoint to(x, y);
    paintLine(painter_, canvasPen(penColor(), penWidth()), current_, to);
    current_ = to;
}

void PainterCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    paintText(painter_, fontColor(), brushColor(), x, y,
              QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
