#pragma once

#include "platform/canvas.h"

#include <QPoint>
#include <QSize>

class QPainter;

// A canvas that draws every operation with a painter begun on a vector device (a PDF page),
// with the Qt layer's painter helpers: the same circles, lines, pens and text boxes as the
// window's bitmap. The painter's coordinates are the surface's logical pixels.
class PainterCanvas final : public StatefulCanvas
{
public:
    // The painter stays the caller's, begun, with the program's font; the surface is the
    // size the drawing is made for.
    PainterCanvas(QPainter& painter, QSize surface);

    std::int32_t width() const override;
    std::int32_t height() const override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;

private:
    QPainter& painter_;
    QSize surface_;
    QPoint current_;
};
