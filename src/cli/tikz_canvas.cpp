#include "cli/tikz_canvas.h"

#include "cli/latex_text.h"
#include "cli/options.h"
#include "platform/text_sink.h"
#include "qtplatform/raster/line_rasterizer.h"
#include "qtplatform/raster/painter_drawing.h"

#include <algorithm>
#include <charconv>

namespace {
// What pdflatex needs for the picture: Slovak letters in T1 fonts from UTF-8 input, and TikZ.
constexpr const char* packages[] = {"\\usepackage[T1]{fontenc}", "\\usepackage[utf8]{inputenc}",
                                    "\\usepackage{lmodern}", "\\usepackage{tikz}"};

// How far beyond the surface a coordinate is written as it is; lines reaching farther are cut
// there and other shapes left out, as nothing of them shows. TeX's dimensions end at about
// 16322 bp, which a surface of the largest side and this margin stay within.
constexpr std::int64_t reach = 64;
static_assert(largestTexSide + reach < 16322);

// Lines of one \draw: TikZ gathers a path in ways that slow down as it grows.
constexpr int segmentsPerDraw = 64;

// Commands of one part of the picture: each takes TeX a few hundred words of memory, of the
// five million pdflatex has.
constexpr int commandsPerPart = 2000;

std::string number(double value)
{
    return QString::number(value, 'g', 6).toStdString();
}

// A point of a cut line, to a hundredth of a pixel.
void appendCoordinate(std::string& out, double x, double y)
{
    char digits[64];
    out += '(';
    out.append(digits,
               std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, 2).ptr);
    out += ',';
    out.append(digits,
               std::to_chars(digits, digits + sizeof digits, y, std::chars_format::fixed, 2).ptr);
    out += ')';
}

void appendHalvesPoint(std::string& out, std::int64_t x, std::int64_t y)
{
    out += '(';
    appendHalves(out, x);
    out += ',';
    appendHalves(out, y);
    out += ')';
}

void appendPoint(std::string& out, std::int64_t x, std::int64_t y)
{
    out += '(';
    appendInteger(out, x);
    out += ',';
    appendInteger(out, y);
    out += ')';
}

std::uint32_t key(TColor c)
{
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Whether the box x1 <= x < x2, y1 <= y < y2 meets the surface.
bool meets(QSize surface, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    return x2 > 0 && y2 > 0 && x1 < surface.width() && y1 < surface.height();
}
} // namespace

TikzCanvas::TikzCanvas(TextSink& out, QSize surface, const QString& title, Output output)
    : StatefulCanvas(defaultWindowTextColor()), out_(out), surface_(surface), output_(output)
{
    std::string& s = out_.text;
    s += "% Graf zo súboru „";
    s += latexComment(title);
    s += "“ nakreslený programom rhk31-graf ako obrázok TikZ.\n";
    if (output == Output::Document) {
        s += "% Samostatne ho preloží pdflatex. Do iného dokumentu ho vloží \\input, ak ten "
             "načíta\n% balík standalone (preskočí túto preambulu) a balíky z nej.\n"
             "\\documentclass[border=0pt]{standalone}\n";
        for (const char* p : packages) {
            s += p;
            s += '\n';
        }
        s += "\\begin{document}\n";
    } else {
        s += "% Do dokumentu ho vloží \\input, ak dokument načíta tieto balíky:\n%";
        for (const char* p : packages) {
            s += ' ';
            s += p;
        }
        s += '\n';
    }
    s += "\\begingroup\n";
    s += latexUnknownCharacterDefinition;
    s += "%\n";
    // TeX holds a page in a memory that a picture of thousands of edges would fill, so the
    // picture is drawn in parts of the same size laid over each other, each written out into
    // the PDF as soon as it is drawn (pdfTeX's forms); other engines keep them as boxes.
    s += "% Kresba je po častiach (tikzpicture) rovnakej veľkosti položených na sebe, aby\n"
         "% pdflatexu stačila pamäť aj pri tisícoch hrán.\n"
         "\\ifdefined\\rhkkresba\\else\\newbox\\rhkkresba\\newbox\\rhkcast\\fi\n"
         "\\setbox\\rhkkresba\\hbox{}%\n"
         "\\def\\rhkodloz{\\ifx\\pdfxform\\undefined\\else\\ifnum\\pdfoutput>0\n"
         "  "
         "\\immediate\\pdfxform\\rhkcast\\setbox\\rhkcast\\hbox{\\pdfrefxform\\pdflastxform}"
         "\\fi\\fi\n"
         "  \\setbox\\rhkkresba\\hbox{\\rlap{\\box\\rhkkresba}\\box\\rhkcast}}%\n";
    const QFont& font = font_.font();
    // Lines of the thin pen by default, and texts from their baseline's left end, as the
    // window's bitmap draws them.
    s += "\\tikzset{rhk31/.style={x=1bp, y=-1bp, line width=1bp, line cap=rect, line join=bevel,\n"
         "  every node/.style={anchor=base west, inner sep=0pt, outer sep=0pt,\n"
         "    font=\\sffamily";
    if (font.bold())
        s += "\\bfseries";
    s += "\\fontsize{";
    s += number(font_.pixels());
    s += "bp}{";
    s += number(font_.pixels() * 1.2);
    s += "bp}\\selectfont}}}%\n";
    beginPiece();
}

void TikzCanvas::beginPiece()
{
    std::string box;
    appendPoint(box, 0, 0);
    box += " rectangle ";
    appendPoint(box, surface_.width(), surface_.height());
    std::string& s = out_.text;
    s += "\\setbox\\rhkcast\\hbox{\\begin{tikzpicture}[rhk31]\n";
    s += "\\useasboundingbox ";
    s += box;
    s += ";\n\\clip ";
    s += box;
    s += ";\n";
    partCommands_ = 0;
    definedColors_.clear();
    wrote();
}

void TikzCanvas::endPiece()
{
    out_.text += "\\end{tikzpicture}}\\rhkodloz\n";
}

void TikzCanvas::command()
{
    if (partCommands_ == commandsPerPart) {
        endPiece();
        beginPiece();
    }
    ++partCommands_;
}

void TikzCanvas::finish()
{
    endPath();
    endPiece();
    out_.text += "\\leavevmode\\box\\rhkkresba\n\\endgroup\n";
    if (output_ == Output::Document)
        out_.text += "\\end{document}\n";
}

std::int32_t TikzCanvas::width() const
{
    return surface_.width();
}

std::int32_t TikzCanvas::height() const
{
    return surface_.height();
}

void TikzCanvas::wrote()
{
    out_.flushIfLarge();
}

std::string TikzCanvas::color(TColor c)
{
    if (c == clBlack)
        return "black";
    if (c == clWhite)
        return "white";
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = "rhk";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        name += digits[v >> 4];
        name += digits[v & 15];
    }
    if (definedColors_.insert(key(c)).second) {
        std::string& s = out_.text;
        s += "\\definecolor{";
        s += name;
        s += "}{RGB}{";
        appendInteger(s, c.r);
        s += ',';
        appendInteger(s, c.g);
        s += ',';
        appendInteger(s, c.b);
        s += "}\n";
    }
    return name;
}

bool TikzCanvas::withinReach(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                             std::int64_t y2) const
{
    return std::min(x1, x2) >= -reach && std::min(y1, y2) >= -reach &&
           std::max(x1, x2) <= surface_.width() + reach &&
           std::max(y1, y2) <= surface_.height() + reach;
}

void TikzCanvas::endPath()
{
    if (path_.empty())
        return;
    command();
    const std::string draw = color(pathColor_);
    std::string& s = out_.text;
    s += "\\draw[draw=";
    s += draw;
    if (pathWidth_ > 1) {
        s += ", line width=";
        appendInteger(s, pathWidth_);
        s += "bp, line cap=round, line join=round";
    }
    s += ']';
    s += path_;
    s += ";\n";
    path_.clear();
    pathSegments_ = 0;
    wrote();
}

void TikzCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (x2 <= x1 || y2 <= y1 || !meets(surface_, x1, y1, x2, y2))
        return;
    endPath();
    command();
    const std::string fill = color(brushColor());
    std::string& s = out_.text;
    // Only the part on the surface shows.
    s += "\\fill[";
    s += fill;
    s += "] ";
    appendPoint(s, std::max(x1, 0), std::max(y1, 0));
    s += " rectangle ";
    appendPoint(s, std::min(x2, surface_.width()), std::min(y2, surface_.height()));
    s += ";\n";
    wrote();
}

void TikzCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const std::int64_t pen = std::max(penWidth(), 1);
    if (!meets(surface_, std::int64_t{x1} - pen, std::int64_t{y1} - pen, std::int64_t{x2} + pen + 1,
               std::int64_t{y2} + pen + 1) ||
        !withinReach(x1, y1, x2, y2))
        return;
    endPath();
    command();
    const std::string fill = color(brushColor());
    const std::string draw = color(penColor());
    std::string& s = out_.text;
    s += "\\filldraw[fill=";
    s += fill;
    s += ", draw=";
    s += draw;
    if (penWidth() > 1) {
        s += ", line width=";
        appendInteger(s, penWidth());
        s += "bp";
    }
    s += "] ";
    // As the SVG draws it: the box's outline on the centres of its edge pixels.
    appendHalvesPoint(s, std::int64_t{x1} + x2 + 1, std::int64_t{y1} + y2 + 1);
    s += " ellipse [x radius=";
    appendHalves(s, std::int64_t{x2} - x1);
    s += ", y radius=";
    appendHalves(s, std::int64_t{y2} - y1);
    s += "];\n";
    wrote();
}

void TikzCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    current_ = QPoint(x, y);
}

void TikzCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    if (!path_.empty() &&
        (pathColor_ != penColor() || pathWidth_ != penWidth() || pathSegments_ == segmentsPerDraw))
        endPath();
    const QPoint from = current_;
    current_ = QPoint(x, y);
    std::string segment;
    // On the pixels' centres, as the bitmap paints a line from pixel to pixel.
    if (withinReach(from.x(), from.y(), x, y)) {
        segment += ' ';
        appendHalvesPoint(segment, 2 * std::int64_t{from.x()} + 1, 2 * std::int64_t{from.y()} + 1);
        segment += " -- ";
        appendHalvesPoint(segment, 2 * std::int64_t{x} + 1, 2 * std::int64_t{y} + 1);
    } else {
        Segment cut{from.x() + 0.5, from.y() + 0.5, x + 0.5, y + 0.5};
        if (!clipSegment(cut, -double(reach), double(surface_.width() + reach), -double(reach),
                         double(surface_.height() + reach)))
            return;
        segment += ' ';
        appendCoordinate(segment, cut.x1, cut.y1);
        segment += " -- ";
        appendCoordinate(segment, cut.x2, cut.y2);
    }
    pathColor_ = penColor();
    pathWidth_ = penWidth();
    path_ += segment;
    ++pathSegments_;
}

void TikzCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics& metrics = font_.metrics();
    const std::int64_t advance = metrics.horizontalAdvance(text);
    const std::int64_t right = std::int64_t{x} + advance;
    const std::int64_t bottom = std::int64_t{y} + metrics.height();
    // A text reaching the surface from beyond TeX's range would be a name longer than any
    // surface; it is left out with those that miss it.
    if (text.isEmpty() || !meets(surface_, x, y, right, bottom) ||
        !withinReach(x, y, right, bottom))
        return;
    endPath();
    command();
    const std::string fill = color(brushColor());
    const std::string ink = color(fontColor());
    std::string& s = out_.text;
    // The box the window fills behind the text, then the text on its baseline.
    s += "\\fill[";
    s += fill;
    s += "] ";
    appendPoint(s, x, y);
    s += " rectangle ";
    appendPoint(s, right, bottom);
    s += ";\n\\node";
    if (ink != "black") {
        s += "[text=";
        s += ink;
        s += ']';
    }
    s += " at ";
    appendPoint(s, x, std::int64_t{y} + metrics.ascent());
    s += " {";
    s += latexText(text);
    s += "};\n";
    wrote();
}
