#pragma once

#include "platform/color.h"

#include <cstdint>
#include <string_view>

// The drawing surface as the graph model sees it: a bitmap of a given size with a pen, a
// brush and a font colour that persist between drawings, and a current point for lines.
// Implementations: QtCanvas (qtplatform/raster: the window's bitmap and PNG pictures),
// PainterCanvas (cli: PDF pages), SvgCanvas (cli: SVG written as it is drawn), TikzCanvas
// (cli: a LaTeX picture written as it is drawn), QPainterCanvas
// (qtplatform/raster/reference: the plain QPainter drawing the others are checked against),
// and in the tests RecordingCanvas (every operation with its arguments) and NullCanvas
// (draws nothing).
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;

    virtual TColor penColor() const = 0;
    virtual void setPenColor(TColor color) = 0;
    // Lines are solid; a pen wider than 1 pixel has round ends and joins.
    virtual int penWidth() const = 0;
    virtual void setPenWidth(int width) = 0;
    virtual TColor brushColor() const = 0;
    virtual void setBrushColor(TColor color) = 0;
    virtual TColor fontColor() const = 0;
    virtual void setFontColor(TColor color) = 0;

    // Fills x1 <= x < x2, y1 <= y < y2 with the brush colour; no outline.
    virtual void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // The ellipse inscribed in the box, filled with the brush and outlined with the pen.
    virtual void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    // A line with the pen from the current point; (x, y) becomes the current point.
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    // UTF-8 text in the font colour, its box first filled with the brush colour.
    virtual void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) = 0;

    // Where the drawing of one edge (by its number in file order) or one vertex (by its index)
    // begins and ends, for a canvas that keeps them apart so that a script can restyle them;
    // the others draw the same without it.
    enum class Part { Edge, Vertex };
    virtual void beginPart(Part /*part*/, std::int32_t /*number*/) {}
    virtual void endPart() {}

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
};

// Keeps the pen, brush and font state that every canvas carries, so that implementations
// only draw.
class StatefulCanvas : public Canvas
{
public:
    TColor penColor() const override { return penColor_; }
    void setPenColor(TColor color) override { penColor_ = color; }
    int penWidth() const override { return penWidth_; }
    void setPenWidth(int width) override { penWidth_ = width; }
    TColor brushColor() const override { return brushColor_; }
    void setBrushColor(TColor color) override { brushColor_ = color; }
    TColor fontColor() const override { return fontColor_; }
    void setFontColor(TColor color) override { fontColor_ = color; }

protected:
    explicit StatefulCanvas(TColor initialFontColor = clBlack) : fontColor_(initialFontColor) {}

private:
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    TColor fontColor_;
};
