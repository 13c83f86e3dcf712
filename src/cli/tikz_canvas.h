#pragma once

#include "cli/surface_font.h"
#include "platform/canvas.h"
#include "platform/color.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_set>

class TextSink;

// A canvas that writes every operation as TikZ into a LaTeX file while it draws, as SvgCanvas
// writes SVG: the same circles, lines, pens and text boxes, the boxes measured in the
// program's font as on the window's bitmap and the texts set in a sans-serif font of its
// size. A pixel is a big point (bp, 1/72 inch): the PDF's own unit, so that the compiled page
// measures the surface's pixels. The y axis points down, as on the surface.
class TikzCanvas final : public StatefulCanvas
{
public:
    // A standalone document for pdflatex, or only the tikzpicture for \input.
    enum class Output { Document, Picture };

    // Writes the start of the file: the picture is the surface, and nothing outside it shows.
    TikzCanvas(TextSink& out, QSize surface, const QString& title, Output output);

    // Writes the end of the file; the caller commits the sink.
    void finish();

    std::int32_t width() const override;
    std::int32_t height() const override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;

private:
    // The picture is written in parts of a bounded number of commands.
    void beginPiece();
    void endPiece();
    // Counts a command about to be written, in a new part when this one is full.
    void command();
    // Consecutive lines of one pen are written as one \draw, up to a length TeX digests well.
    void endPath();
    void wrote();
    // The colour's name, defined before its first use.
    std::string color(TColor c);
    // Whether the box lies wholly within the range the picture writes exactly (see reach).
    bool withinReach(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;

    TextSink& out_;
    QSize surface_;
    Output output_;
    SurfaceFont font_;
    QPoint current_;
    std::string path_; // the \draw's segments so far, empty when none is open
    int pathSegments_ = 0;
    int partCommands_ = 0;
    TColor pathColor_{};
    int pathWidth_ = 1;
    std::unordered_set<std::uint32_t> definedColors_;
};
