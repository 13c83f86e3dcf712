/*
 * Translates canvas drawing calls into SVG text appended to a sink, which is offered a flush after
 * most finished elements. The constructor writes the opening tags and shared defaults, and finish
 * closes them, so drawing belongs between the two. Lines are the exception to direct writing: they
 * gather in a pending path while the pen stays the same. Since SVG paints in document order, other
 * elements and group boundaries write that path out first.
 */
#include "cli/svg_canvas.h"

#include "platform/text_sink.h"
#include "platform/xml_writing.h"
#include "qtplatform/raster/painter_drawing.h"

#include <QFontInfo>

namespace {
void appendColor(std::string& out, TColor c)
{
    out += cssColor(c);
}

// The CSS keyword of a font's width, empty for the normal one.
const char* fontStretch(int stretch)
{
    switch (stretch) {
    case QFont::UltraCondensed:
        return "ultra-condensed";
    case QFont::ExtraCondensed:
        return "extra-condensed";
    case QFont::Condensed:
        return "condensed";
    case QFont::SemiCondensed:
        return "semi-condensed";
    case QFont::SemiExpanded:
        return "semi-expanded";
    case QFont::Expanded:
        return "expanded";
    case QFont::ExtraExpanded:
        return "extra-expanded";
    case QFont::UltraExpanded:
        return "ultra-expanded";
    default:
        return "";
    }
}

// The text with what XML cannot carry shown as U+FFFD.
QString xmlSafe(QString text)
{
    // Surrogates are passed over because a character beyond U+FFFF is stored as two of them, and
    // testing each half alone would destroy it.
    for (QChar& c : text) {
        if (!c.isSurrogate() && !allowedInXml(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

std::string attribute(const QString& text)
{
    std::string out;
    appendXmlAttribute(out, text.toStdString());
    return out;
}

std::string number(double value)
{
    // Six significant digits and a decimal point in every locale: 13.333333 becomes "13.3333".
    return QString::number(value, 'g', 6).toStdString();
}
} // namespace

std::string cssColor(TColor color)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "#";
    // The high four bits give the first digit, the low four the second: 90 is 5 * 16 + 10, so
    // "5a".
    for (const std::uint8_t v : {color.r, color.g, color.b}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

SvgCanvas::SvgCanvas(TextSink& out, QSize surface, const QString& title, const QString& description,
                     Embedding embedding)
    : StatefulCanvas(defaultWindowTextColor()), out_(out), surface_(surface), embedding_(embedding)
{
    const QFont& font = font_.font();
    // Describes the font really in use, which can differ from the one asked for; the file names
    // that family.
    const QFontInfo info(font);
    const std::string w = std::to_string(surface.width());
    const std::string h = std::to_string(surface.height());
    std::string& s = out_.text;
    // An XML declaration may stand only at the very start of a document, so an element inside a
    // page gets none.
    if (embedding == Embedding::File)
        s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
         "px\" height=\"" + h + "px\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>";
    appendXmlText(s, xmlSafe(title).toStdString());
    s += "</title>\n<desc>";
    appendXmlText(s, xmlSafe(description).toStdString());
    // Defaults of every element: lines of the thin pen, and texts as the program's font
    // draws them, blanks kept.
    s += "</desc>\n<g fill=\"none\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" "
         "font-family=\"" +
         attribute(info.family()) + "\" font-size=\"" + number(font_.pixels()) + "px\"";
    if (const std::string stretch = fontStretch(font.stretch()); !stretch.empty())
        s += " font-stretch=\"" + stretch + '"';
    if (font.bold())
        s += " font-weight=\"bold\"";
    s += " xml:space=\"preserve\">\n";
    wrote();
}

void SvgCanvas::finish()
{
    // The last lines may still be pending and belong inside the group closed below.
    endPath();
    out_.text += "</g>\n</svg>\n";
}

std::int32_t SvgCanvas::width() const
{
    return surface_.width();
}

std::int32_t SvgCanvas::height() const
{
    return surface_.height();
}

void SvgCanvas::wrote()
{
    out_.flushIfLarge();
}

void SvgCanvas::endPath()
{
    if (path_.empty())
        return;
    std::string& s = out_.text;
    s += "<path d=\"";
    s += path_;
    s += "\" stroke=\"";
    appendColor(s, pathColor_);
    s += '"';
    // Width 1 is SVG's default and is not written. Thicker lines replace the group's square caps
    // and bevel joins with round ones.
    if (pathWidth_ != 1) {
        s += " stroke-width=\"";
        appendInteger(s, pathWidth_);
        s += '"';
        if (pathWidth_ > 1)
            s += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }
    s += "/>\n";
    path_.clear();
    wrote();
}

void SvgCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // The right and bottom edges are excluded, so an empty or reversed rectangle draws nothing.
    // From (2, 3) to (10, 5) the size is 8 by 2.
    if (x2 <= x1 || y2 <= y1)
        return;
    endPath();
    std::string& s = out_.text;
    s += "<rect x=\"";
    appendInteger(s, x1);
    s += "\" y=\"";
    appendInteger(s, y1);
    s += "\" width=\"";
    // Widened before subtracting, since the difference of two 32-bit coordinates may not fit in 32
    // bits.
    appendInteger(s, std::int64_t{x2} - x1);
    s += "\" height=\"";
    appendInteger(s, std::int64_t{y2} - y1);
    s += "\" fill=\"";
    appendColor(s, brushColor());
    s += "\"/>\n";
    wrote();
}

void SvgCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    endPath();
    std::string& s = out_.text;
    s += "<ellipse cx=\"";
    // Values are passed in halves, which keeps the arithmetic whole. For x1 = 10 and x2 = 20 the
    // centre is 31 halves, 15.5, and the radius 10 halves, 5: the outline runs from 10.5 to 20.5,
    // through the middle of both end pixels.
    appendHalves(s, std::int64_t{x1} + x2 + 1);
    s += "\" cy=\"";
    appendHalves(s, std::int64_t{y1} + y2 + 1);
    s += "\" rx=\"";
    appendHalves(s, std::int64_t{x2} - x1);
    s += "\" ry=\"";
    appendHalves(s, std::int64_t{y2} - y1);
    s += "\" fill=\"";
    appendColor(s, brushColor());
    s += "\" stroke=\"";
    appendColor(s, penColor());
    s += '"';
    if (penWidth() != 1) {
        s += " stroke-width=\"";
        appendInteger(s, penWidth());
        s += '"';
    }
    s += "/>\n";
    wrote();
}

void SvgCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    // Writes nothing and leaves the pending path open; the position matters only to the next
    // lineTo.
    current_ = QPoint(x, y);
}

void SvgCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    // A path has one colour and one width, so a changed pen closes it before the new segment is
    // added.
    if (!path_.empty() && (pathColor_ != penColor() || pathWidth_ != penWidth()))
        endPath();
    pathColor_ = penColor();
    pathWidth_ = penWidth();
    // On the pixels' centres, as the bitmap paints a line from pixel to pixel.
    path_ += 'M';
    // x = 3 gives 7 halves, 3.5. Each segment starts with its own move, even where the last one
    // ended, so segments meet with caps and not with joins.
    appendHalves(path_, 2 * std::int64_t{current_.x()} + 1);
    path_ += ' ';
    appendHalves(path_, 2 * std::int64_t{current_.y()} + 1);
    path_ += 'L';
    appendHalves(path_, 2 * std::int64_t{x} + 1);
    path_ += ' ';
    appendHalves(path_, 2 * std::int64_t{y} + 1);
    current_ = QPoint(x, y);
}

void SvgCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    if (textAnchorTooFar(x, y))
        return;
    endPath();
    // The text as the painter draws it.
    const QString text =
        xmlSafe(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    const QFontMetrics& metrics = font_.metrics();
    // Measured after the replacement of characters, so that the box fits the text actually
    // written.
    const int advance = metrics.horizontalAdvance(text);
    std::string& s = out_.text;
    s += "<rect x=\"";
    appendInteger(s, x);
    s += "\" y=\"";
    appendInteger(s, y);
    s += "\" width=\"";
    appendInteger(s, advance);
    s += "\" height=\"";
    appendInteger(s, metrics.height());
    s += "\" fill=\"";
    appendColor(s, brushColor());
    s += "\"/>\n<text x=\"";
    appendInteger(s, x);
    s += "\" y=\"";
    // SVG places text by its baseline, while y is the top of the box: with y = 100 and an ascent
    // of 12 the baseline is 112.
    appendInteger(s, std::int64_t{y} + metrics.ascent());
    s += "\" fill=\"";
    appendColor(s, fontColor());
    s += "\">";
    appendXmlText(s, text.toStdString());
    s += "</text>\n";
    wrote();
}

void SvgCanvas::beginPart(Part part, std::int32_t number)
{
    if (embedding_ != Embedding::Page)
        return;
    // Lines drawn earlier must be written before the group opens, or they would become part of
    // this edge or vertex.
    endPath();
    std::string& s = out_.text;
    s += part == Part::Edge ? "<g class=\"h\" id=\"h" : "<g class=\"v\" id=\"v";
    appendInteger(s, number);
    s += "\">\n";
}

void SvgCanvas::endPart()
{
    if (embedding_ != Embedding::Page)
        return;
    // The part's own lines must be written before its group closes. Both methods test the same
    // embedding, so opening and closing tags stay paired as long as the calls do.
    endPath();
    out_.text += "</g>\n";
    wrote();
}
