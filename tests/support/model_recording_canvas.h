#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// One call made on a canvas, setters included, with its arguments.
struct CanvasOp
{
    enum class Kind {
        PenColor,
        PenWidth,
        BrushColor,
        FontColor,
        FillRect,
        Ellipse,
        MoveTo,
        LineTo,
        TextOut
    };

    Kind kind = Kind::MoveTo;
    std::int32_t a = 0; // x, x1 or the pen width
    std::int32_t b = 0; // y or y1
    std::int32_t c = 0; // x2
    std::int32_t d = 0; // y2
    TColor color;
    std::string text;

    friend bool operator==(const CanvasOp&, const CanvasOp&) = default;

    bool isSetter() const;
};

std::ostream& operator<<(std::ostream& out, const CanvasOp& op);
std::ostream& operator<<(std::ostream& out, CanvasOp::Kind kind);
// So that GoogleTest prints colours as (r, g, b).
void PrintTo(const TColor& color, std::ostream* out);

// Builders of expected operations, named like the canvas's own.
namespace op {
CanvasOp penColor(TColor color);
CanvasOp penWidth(std::int32_t width);
CanvasOp brushColor(TColor color);
CanvasOp fontColor(TColor color);
CanvasOp fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
CanvasOp ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
CanvasOp moveTo(std::int32_t x, std::int32_t y);
CanvasOp lineTo(std::int32_t x, std::int32_t y);
CanvasOp textOut(std::int32_t x, std::int32_t y, std::string text);
} // namespace op

// The pen, brush and font as they stood when an operation ran (after it, for a setter).
struct CanvasState
{
    TColor penColor;
    int penWidth = 1;
    TColor brushColor;
    TColor fontColor;

    friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

std::ostream& operator<<(std::ostream& out, const CanvasState& state);

// A canvas of a given size that draws nothing but records every call in order, together
// with the state each call met. It keeps the state like any canvas.
class RecordingCanvas final : public StatefulCanvas
{
public:
    RecordingCanvas(std::int32_t width, std::int32_t height, TColor initialFontColor = clBlack);

    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    void resize(std::int32_t width, std::int32_t height);

    void setPenColor(TColor color) override;
    void setPenWidth(int width) override;
    void setBrushColor(TColor color) override;
    void setFontColor(TColor color) override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;

    const std::vector<CanvasOp>& ops() const { return ops_; }
    const CanvasState& stateAt(std::size_t index) const { return states_.at(index); }
    CanvasState state() const;
    std::size_t count(CanvasOp::Kind kind) const;
    // Whole-canvas fills: one per redraw of a graph.
    std::size_t redraws() const;
    // Forgets what was recorded; the state stays.
    void clearOps();

private:
    void record(CanvasOp op);

    std::int32_t width_;
    std::int32_t height_;
    std::vector<CanvasOp> ops_;
    std::vector<CanvasState> states_;
};
