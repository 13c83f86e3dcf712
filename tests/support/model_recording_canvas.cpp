/*
 * Turns calls on a canvas into values that a test can compare, count and print. The overrides send
 * a setter on to StatefulCanvas, build a CanvasOp with the op builders and pass it to record(),
 * which appends the operation and the current state to two vectors kept in step. The same builders
 * make a test's expected operations, so a recorded call equals an expected one when kind, numbers,
 * colour and text agree. The stream operators give failed comparisons a readable form.
 */
#include "support/model_recording_canvas.h"

#include <algorithm>
#include <ostream>
#include <utility>

using Kind = CanvasOp::Kind;

bool CanvasOp::isSetter() const
{
    // These kinds change the drawing state; the others leave it as it was.
    return kind == Kind::PenColor || kind == Kind::PenWidth || kind == Kind::BrushColor ||
           kind == Kind::FontColor;
}

std::ostream& operator<<(std::ostream& out, Kind kind)
{
    switch (kind) {
    case Kind::PenColor:
        return out << "penColor";
    case Kind::PenWidth:
        return out << "penWidth";
    case Kind::BrushColor:
        return out << "brushColor";
    case Kind::FontColor:
        return out << "fontColor";
    case Kind::FillRect:
        return out << "fillRect";
    case Kind::Ellipse:
        return out << "ellipse";
    case Kind::MoveTo:
        return out << "moveTo";
    case Kind::LineTo:
        return out << "lineTo";
    case Kind::TextOut:
        return out << "textOut";
    }
    // Reached only by a value outside the enumerators, since each named kind returns above.
    return out << "?";
}

namespace {
std::ostream& printColor(std::ostream& out, TColor c)
{
    // The casts print the components as numbers, even where their type is a character type.
    return out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}
} // namespace

void PrintTo(const TColor& color, std::ostream* out)
{
    printColor(*out, color);
}

// Prints just the fields its kind uses: a pen width of 2 gives penWidth(2), a line to 3, 4 gives
// lineTo(3, 4). The text of textOut is put between quotes without escaping.
std::ostream& operator<<(std::ostream& out, const CanvasOp& o)
{
    out << o.kind;
    switch (o.kind) {
    case Kind::PenColor:
    case Kind::BrushColor:
    case Kind::FontColor:
        return printColor(out, o.color);
    case Kind::PenWidth:
        return out << '(' << o.a << ')';
    case Kind::FillRect:
    case Kind::Ellipse:
        return out << '(' << o.a << ", " << o.b << ", " << o.c << ", " << o.d << ')';
    case Kind::MoveTo:
    case Kind::LineTo:
        return out << '(' << o.a << ", " << o.b << ')';
    case Kind::TextOut:
        return out << '(' << o.a << ", " << o.b << ", \"" << o.text << "\")";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const CanvasState& s)
{
    out << "{pen ";
    printColor(out, s.penColor) << " width " << s.penWidth << ", brush ";
    printColor(out, s.brushColor) << ", font ";
    return printColor(out, s.fontColor) << '}';
}

namespace op {
namespace {
// Arguments a kind does not use stay 0, and colour and text keep their defaults. Equality compares
// every field, so a stray value in an unused one would make two like calls differ.
CanvasOp make(Kind kind, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0,
              std::int32_t d = 0)
{
    CanvasOp o;
    o.kind = kind;
    o.a = a;
    o.b = b;
    o.c = c;
    o.d = d;
    return o;
}

CanvasOp withColor(Kind kind, TColor color)
{
    CanvasOp o = make(kind);
    o.color = color;
    return o;
}
} // namespace

CanvasOp penColor(TColor color)
{
    return withColor(Kind::PenColor, color);
}
CanvasOp penWidth(std::int32_t width)
{
    return make(Kind::PenWidth, width);
}
CanvasOp brushColor(TColor color)
{
    return withColor(Kind::BrushColor, color);
}
CanvasOp fontColor(TColor color)
{
    return withColor(Kind::FontColor, color);
}
CanvasOp fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return make(Kind::FillRect, x1, y1, x2, y2);
}
CanvasOp ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return make(Kind::Ellipse, x1, y1, x2, y2);
}
CanvasOp moveTo(std::int32_t x, std::int32_t y)
{
    return make(Kind::MoveTo, x, y);
}
CanvasOp lineTo(std::int32_t x, std::int32_t y)
{
    return make(Kind::LineTo, x, y);
}
CanvasOp textOut(std::int32_t x, std::int32_t y, std::string text)
{
    CanvasOp o = make(Kind::TextOut, x, y);
    o.text = std::move(text);
    return o;
}
} // namespace op

RecordingCanvas::RecordingCanvas(std::int32_t width, std::int32_t height, TColor initialFontColor)
    : StatefulCanvas(initialFontColor), width_(width), height_(height)
{
}

// Records no operation. It changes the size reported from now on and the rectangle that redraws()
// looks for.
void RecordingCanvas::resize(std::int32_t width, std::int32_t height)
{
    width_ = width;
    height_ = height;
}

// The values fill CanvasState by position, so their order must follow its fields; brush and font
// have the same type, and swapping them would still compile.
CanvasState RecordingCanvas::state() const
{
    return CanvasState{penColor(), penWidth(), brushColor(), fontColor()};
}

void RecordingCanvas::record(CanvasOp o)
{
    // Both vectors grow together, so that stateAt(i) belongs to ops()[i].
    ops_.push_back(std::move(o));
    states_.push_back(state());
}

void RecordingCanvas::setPenColor(TColor color)
{
    // The base class takes the new value first, because record() reads the state back through its
    // getters. Recording first would store the old colour beside the call that changed it. The
    // other setters keep the same order.
    StatefulCanvas::setPenColor(color);
    record(op::penColor(color));
}

void RecordingCanvas::setPenWidth(int width)
{
    StatefulCanvas::setPenWidth(width);
    record(op::penWidth(width));
}

void RecordingCanvas::setBrushColor(TColor color)
{
    StatefulCanvas::setBrushColor(color);
    record(op::brushColor(color));
}

void RecordingCanvas::setFontColor(TColor color)
{
    StatefulCanvas::setFontColor(color);
    record(op::fontColor(color));
}

void RecordingCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // The op:: prefix is needed: a plain fillRect here would name this member function. Drawing
    // leaves the state alone, so the entry stored is the state the call met.
    record(op::fillRect(x1, y1, x2, y2));
}

void RecordingCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    record(op::ellipse(x1, y1, x2, y2));
}

void RecordingCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    record(op::moveTo(x, y));
}

void RecordingCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    record(op::lineTo(x, y));
}

void RecordingCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    // Makes a string of its own, since the view's characters need not outlive the call.
    record(op::textOut(x, y, std::string(utf8)));
}

std::size_t RecordingCanvas::count(Kind kind) const
{
    return static_cast<std::size_t>(std::count_if(
        ops_.begin(), ops_.end(), [kind](const CanvasOp& o) { return o.kind == kind; }));
}

std::size_t RecordingCanvas::redraws() const
{
    // Compares with the present size: after resize() from 640x480 to 800x600, an earlier fill of
    // 0, 0, 640, 480 no longer counts. The brush colour plays no part.
    const CanvasOp whole = op::fillRect(0, 0, width_, height_);
    return static_cast<std::size_t>(std::count(ops_.begin(), ops_.end(), whole));
}

void RecordingCanvas::clearOps()
{
    // Both go together, or the indexes of later operations and states would no longer match.
    ops_.clear();
    states_.clear();
}
