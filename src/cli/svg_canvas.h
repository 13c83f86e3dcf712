#pragma once

#include "platform/canvas.h"

#include <QPainter>
#include <QPoint>

class QSvgGenerator;

// A canvas that draws every operation as vectors on an SVG generator, with the Qt layer's
// painter helpers: the same circles, lines, pens and text boxes as the window's bitmap.
class SvgCanvas final : public StatefulCanvas
{
public:
    // The generator's view box is the surface; it must outlive the canvas.
    explicit SvgCanvas(QSvgGenerator& generator);
    ~SvgCanvas() override;
    SvgCanvas(const SvgCanvas&) = delete;
    SvgCanvas& operator=(const SvgCanvas&) = delete;

    // Takes over the pen, brush and font of another canvas, so that a drawing continues
    // from the state the other was left in.
    void takeStateOf(const Canvas& other);
    // Ends the drawing; the generator has written the whole picture afterwards.
    void finish();

    std::int32_t width() const override;
    std::int32_t height() const override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;

private:
    QSvgGenerator& generator_;
    QPainter painter_;
    QPoint current_;
};
