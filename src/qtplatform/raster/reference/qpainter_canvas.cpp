/*
 * Sends each operation to the shared paint functions through one QPainter, opened by the first
 * drawing and kept open until finishPainting(). Null bitmaps are turned away before the painter is
 * asked for, and the callback runs after each drawing.
 */
#include "qtplatform/raster/reference/qpainter_canvas.h"

#include "qtplatform/raster/painter_drawing.h"
#include "qtplatform/raster/surface_bitmap.h"

#include <QGuiApplication>

QPainterCanvas::QPainterCanvas(QImage& bitmap, std::function<void()> changed)
    : StatefulCanvas(defaultWindowTextColor()), bitmap_(bitmap), changed_(std::move(changed))
{
}

// Ends the painter while the bitmap it draws on must still exist.
QPainterCanvas::~QPainterCanvas()
{
    finishPainting();
}

std::int32_t QPainterCanvas::width() const
{
    return logicalSizeOf(bitmap_).width();
}

std::int32_t QPainterCanvas::height() const
{
    return logicalSizeOf(bitmap_).height();
}

void QPainterCanvas::finishPainting()
{
    if (painter_.isActive())
        painter_.end();
}

// The application font is read when the painter opens, so a later change waits for the next
// opening.
QPainter& QPainterCanvas::painter()
{
    if (!painter_.isActive()) {
        painter_.begin(&bitmap_);
        painter_.setFont(QGuiApplication::font());
    }
    return painter_;
}

void QPainterCanvas::notifyChanged()
{
    if (changed_)
        changed_();
}

// Notifies even if the rectangle lies wholly off the surface.
void QPainterCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (bitmap_.isNull())
        return;
    paintFillRect(painter(), brushColor(), logicalSizeOf(bitmap_), x1, y1, x2, y2);
    notifyChanged();
}

void QPainterCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (bitmap_.isNull())
        return;
    paintEllipse(painter(), canvasPen(penColor(), penWidth()), brushColor(), x1, y1, x2, y2);
    notifyChanged();
}

void QPainterCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    current_ = QPoint(x, y);
}

// The position moves even when nothing can be drawn, so later lines start where they should.
void QPainterCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    const QPoint to(x, y);
    if (!bitmap_.isNull()) {
        paintLine(painter(), canvasPen(penColor(), penWidth()), current_, to);
        notifyChanged();
    }
    current_ = to;
}

void QPainterCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    if (bitmap_.isNull())
        return;
    // The view need not end in a zero byte, so its length is passed along.
    paintText(painter(), fontColor(), brushColor(), x, y,
              QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    notifyChanged();
}
