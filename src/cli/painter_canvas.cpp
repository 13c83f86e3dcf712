/*
 * Each canvas call becomes a call of a painter helper, given the pen, brush or font colour in
 * force at that moment. Lines are the one operation with a memory: lineTo draws from the point
 * that moveTo or the previous lineTo left, which is (0, 0) before the first of them.
 */
#include "cli/painter_canvas.h"

#include "qtplatform/raster/painter_drawing.h"

#include <QPainter>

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
    // The surface, not the device: a paper page's device is not the surface's size.
    paintFillRect(painter_, brushColor(), surface_, x1, y1, x2, y2);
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
    // The end is the next start: moveTo(0, 0), lineTo(5, 0), lineTo(5, 5) draws two joined lines.
    current_ = to;
}

void PainterCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    paintText(painter_, fontColor(), brushColor(), x, y,
              QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
