#include "cli/svg_canvas.h"

#include "qtplatform/raster/painter_drawing.h"

#include <QApplication>
#include <QSvgGenerator>

SvgCanvas::SvgCanvas(QSvgGenerator& generator)
    : StatefulCanvas(defaultWindowTextColor()), generator_(generator)
{
    painter_.begin(&generator_);
    // The font the window's canvas draws with.
    painter_.setFont(QApplication::font());
}

SvgCanvas::~SvgCanvas()
{
    finish();
}

void SvgCanvas::takeStateOf(const Canvas& other)
{
    setPenColor(other.penColor());
    setPenWidth(other.penWidth());
    setBrushColor(other.brushColor());
    setFontColor(other.fontColor());
}

void SvgCanvas::finish()
{
    if (painter_.isActive())
        painter_.end();
}

std::int32_t SvgCanvas::width() const
{
    return generator_.viewBox().width();
}

std::int32_t SvgCanvas::height() const
{
    return generator_.viewBox().height();
}

void SvgCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    paintFillRect(painter_, brushColor(), x1, y1, x2, y2);
}

void SvgCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    paintEllipse(painter_, canvasPen(penColor(), penWidth()), brushColor(), x1, y1, x2, y2);
}

void SvgCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    current_ = QPoint(x, y);
}

void SvgCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    const QPoint to(x, y);
    paintLine(painter_, canvasPen(penColor(), penWidth()), current_, to);
    current_ = to;
}

void SvgCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    paintText(painter_, fontColor(), brushColor(), x, y,
              QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
