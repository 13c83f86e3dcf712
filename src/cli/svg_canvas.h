#pragma once

#include "cli/surface_font.h"
#include "platform/canvas.h"
#include "platform/color.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <string>

class TextSink;

// A colour as SVG and CSS write it: "#005ac8".
std::string cssColor(TColor color);

// A canvas that writes every operation as SVG into a file while it draws, so that the
// picture of a million edges never stands whole in memory. It draws what the window's
// canvas draws: the same circles, lines, pens and text boxes, the texts in the program's
// font measured as on the window's bitmap. Lines and circle outlines lie on the centres of
// the pixels the bitmap paints, so that they stay sharp.
class SvgCanvas final : public StatefulCanvas
{
public:
    // A file of its own, or an element inside a web page, where each edge and vertex is a
    // group with an id ("h5": edge 5, "v2": vertex 2) that the page's script restyles.
    enum class Embedding { File, Page };

    // Writes the start of the document: the surface is the view box, declared as that many
    // CSS pixels (96 an inch) wide and tall.
    SvgCanvas(TextSink& out, QSize surface, const QString& title, const QString& description,
              Embedding embedding = Embedding::File);

    // The height of the font above its baseline: a text's top lies this much above it.
    int ascent() const { return font_.metrics().ascent(); }

    // Writes the end of the document; the caller commits the sink.
    void finish();

    std::int32_t width() const override;
    std::int32_t height() const override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;
    void beginPart(Part part, std::int32_t number) override;
    void endPart() override;

private:
    // Consecutive lines of one pen are written as one path.
    void endPath();
    void wrote();

    TextSink& out_;
    QSize surface_;
    Embedding embedding_;
    SurfaceFont font_;
    QPoint current_;
    std::string path_; // the path's segments so far, empty when none is open
    TColor pathColor_{};
    int pathWidth_ = 1;
};
