// The worksheet: a page a step on A4, the drawing fitted above, the sentence and the table
// below; a table too long for its page goes on over the next ones, its heading repeated.

#include "cli/painter_canvas.h"
#include "cli/pdf_output.h"
#include "cli/step_output.h"
#include "cli/step_style.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <functional>

namespace {
constexpr double margin = 15;            // millimetres
constexpr double cellPadding = 6;        // pixels either side of a cell's text
constexpr double gap = 10;               // pixels between the parts of a page
constexpr double drawingShare = 0.5;     // of the page's height, at most
const QColor changedCell(255, 235, 150); // light in grey too: bold text tells it as well
const QColor rule(150, 150, 150);

// A4 in both cases; only the orientation varies. When the page follows the surface, a square one
// stays portrait, since landscape needs a width greater than the height.
QPageLayout worksheetLayout(const CommandLine& line)
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (line.page == CommandLine::Page::A4Landscape ||
        (line.page == CommandLine::Page::Surface &&
         line.surfaceSize.width() > line.surfaceSize.height()))
        orientation = QPageLayout::Landscape;
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Draws the pages from top to bottom: each part takes the height where it may start and returns
// the height where the next may. The painter, font, pen and brush are shared by all parts, so each
// sets what it needs and restores any scaling or clipping.
class Worksheet
{
public:
    Worksheet(const StepDocument& document, QPdfWriter& pdf, QPainter& painter)
        : d_(document), pdf_(pdf), p_(painter), normal_(painter.font()), bold_(normal_),
          page_(worksheetLayout(document.line).paintRectPixels(surfaceDpi()).size())
    {
        bold_.setBold(true);
    }

    void write()
    {
        // One state serves the whole document. Steps hold changes only, so they must be applied in
        // order, none left out, for the drawing and table to be right.
        StepState state(d_.steps, d_.graph.PocetVrcholov, d_.edgeCount);
        const std::size_t n = d_.steps.steps.size();
        for (std::size_t i = 0; i < n; ++i) {
            state.apply(d_.steps.steps[i]);
            // The writer starts with a page already open; a new one before the first step would
            // leave it blank.
            if (i > 0)
                pdf_.newPage();
            // Kept in a member because continuation pages print the same number again, for example
            // "Krok 3 z 12".
            number_ = QStringLiteral("Krok %1 z %2").arg(i + 1).arg(n);
            double y = header(QString());
            y = drawing(state, y);
            y = legend(y);
            y = sentence(text(d_.steps.steps[i].sentence), y);
            table(state, y);
        }
    }

private:
    // The run's heading and the step's number; gives the height below it.
    double header(const QString& more)
    {
        p_.setFont(bold_);
        // Measured against the PDF writer, so that widths and heights match the resolution the
        // text is drawn at.
        const QFontMetricsF metrics(bold_, &pdf_);
        const QString number = number_ + more;
        const double numberWidth = metrics.horizontalAdvance(number);
        p_.setPen(Qt::black);
        p_.drawText(QRectF(page_.width() - numberWidth, 0, numberWidth, metrics.height()),
                    Qt::AlignRight, number);
        p_.setFont(normal_);
        // The number is placed first at its full width; the heading gets what is left, shortened
        // in the middle so that its beginning and end stay readable.
        const QString heading =
            QFontMetricsF(normal_, &pdf_)
                .elidedText(text(d_.heading), Qt::ElideMiddle, page_.width() - numberWidth - gap);
        p_.drawText(QRectF(0, 0, page_.width() - numberWidth - gap, metrics.height()),
                    Qt::AlignLeft, heading);
        p_.setPen(rule);
        p_.drawLine(QPointF(0, metrics.height() + 2), QPointF(page_.width(), metrics.height() + 2));
        return metrics.height() + gap;
    }

    double drawing(const StepState& state, double top)
    {
        const QSize surface = d_.line.surfaceSize;
        const double height = page_.height() * drawingShare;
        // The smaller ratio keeps the proportions and fits both ways. On a 700 by 1000 page a 500
        // by 1000 surface gets min(1.4, 0.5) = 0.5, is 250 wide and starts at 225. A small surface
        // is enlarged. Both its sides must be above zero.
        const double scale = std::min(page_.width() / surface.width(), height / surface.height());
        const double left = (page_.width() - surface.width() * scale) / 2;
        p_.save();
        p_.translate(left, top);
        p_.scale(scale, scale);
        // Nothing outside the surface shows, as on the window.
        p_.setClipRect(QRect(QPoint(0, 0), surface));
        PainterCanvas canvas(p_, surface);
        d_.graph.KresliNa(canvas, stepHighlight(state));
        p_.restore();
        // The frame comes after the restore, in page units; under the scale and the clip its line
        // would change width and lose its outer half.
        p_.setPen(rule);
        p_.drawRect(QRectF(left, top, surface.width() * scale, surface.height() * scale));
        return top + surface.height() * scale + gap;
    }

    // What each colour and width means, one entry after another, wrapped like words.
    double legend(double top)
    {
        p_.setFont(normal_);
        const QFontMetricsF metrics(normal_, &pdf_);
        const double height = metrics.height();
        const double swatch = 26;
        double x = 0;
        double y = top;
        const auto entry = [&](const char* words, const std::function<void(QRectF)>& mark) {
            const QString label = QString::fromUtf8(words);
            // The trailing space of two gaps counts in the wrapping too. A label 100 wide takes 26
            // + 4 + 100 + 20 = 150, so on a page 400 wide the third entry, from 300 to 450, goes
            // to the next line.
            const double width = swatch + 4 + metrics.horizontalAdvance(label) + 2 * gap;
            // The test of x keeps an entry wider than the page from leaving an empty line before
            // it.
            if (x > 0 && x + width > page_.width()) {
                x = 0;
                y += height + 2;
            }
            // The mark changes the pen, so black is set for the label only after it.
            mark(QRectF(x, y, swatch, height));
            p_.setPen(Qt::black);
            p_.drawText(QRectF(x + swatch + 4, y, width, height), Qt::AlignLeft, label);
            x += width;
        };
        for (const VertexStyle& s : vertexStyles())
            entry(s.legend, [&](QRectF box) {
                const double r = height / 2 - 1;
                p_.setPen(Qt::black);
                p_.setBrush(QColor(s.fill.r, s.fill.g, s.fill.b));
                p_.drawEllipse(QPointF(box.center().x(), box.center().y()), r, r);
                // Without this the brush would stay set, and the frame around the next page's
                // drawing would be filled, covering the picture.
                p_.setBrush(Qt::NoBrush);
            });
        for (const EdgeStyle& s : edgeStyles())
            entry(s.legend, [&](QRectF box) {
                p_.setPen(QPen(QColor(s.color.r, s.color.g, s.color.b), s.width, Qt::SolidLine,
                               Qt::RoundCap));
                p_.drawLine(QPointF(box.left() + 2, box.center().y()),
                            QPointF(box.right() - 2, box.center().y()));
            });
        return y + height + gap;
    }

    double sentence(const QString& words, double top)
    {
        p_.setFont(normal_);
        p_.setPen(Qt::black);
        QRectF used;
        // `used` receives the area the wrapped text really took, which decides where the table
        // begins.
        p_.drawText(QRectF(0, top, page_.width(), page_.height() - top), Qt::TextWordWrap, words,
                    &used);
        return top + used.height() + gap;
    }

    void table(const StepState& state, double top)
    {
        const std::vector<StepColumn>& columns = d_.steps.columns;
        const std::vector<StepRow>& rows = state.rows();
        if (columns.empty() || rows.empty())
            return;
        // Bold is the font of the headings and the changed cells, so columns are measured in it.
        // Widths come from all rows, which keeps the columns equal on every page of the table.
        const QFontMetricsF metrics(bold_, &pdf_);
        std::vector<double> widths;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            double w = metrics.horizontalAdvance(text(columns[c].heading));
            // Each row must have a cell for every column.
            for (const StepRow& row : rows)
                w = std::max(w, metrics.horizontalAdvance(text(row[c])));
            widths.push_back(w + 2 * cellPadding);
        }
        double total = 0;
        for (const double w : widths)
            total += w;
        // A table wider than the page (a large matrix) is made smaller, never cut.
        const double scale = std::min(1.0, page_.width() / total);
        const double rowHeight = metrics.height() + 4;
        const auto fits = [&](double y) { return (y + rowHeight) * scale <= page_.height(); };
        // From here y counts in the table's scale. On a page 600 wide a table of 800 gets scale
        // 0.75, so a top of 300 becomes 400, and 400 * 0.75 is 300 again.
        double y = top / scale;
        p_.save();
        p_.scale(scale, scale);
        // Asks for room for two rows, the heading and the first row, so that a heading never
        // stands alone at the foot of a page. With page height 1000, scale 0.5 and row height 20,
        // y may be at most 1960.
        if (!fits(y + rowHeight)) {
            y = continuation(scale);
        }
        y = tableRow(
            widths, y, rowHeight, [&](std::size_t c) { return columns[c].heading; },
            [](std::size_t) { return false; }, true);
        bool anyChanged = false;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // After a page break the row is drawn without a second test, so each new page takes at
            // least one row and the loop always moves on.
            if (!fits(y))
                y = tableRow(
                    widths, continuation(scale), rowHeight,
                    [&](std::size_t c) { return columns[c].heading; },
                    [](std::size_t) { return false; }, true);
            y = tableRow(
                widths, y, rowHeight, [&](std::size_t c) { return rows[r][c]; },
                [&](std::size_t c) { return state.changed(r, c); }, false);
            for (std::size_t c = 0; c < columns.size(); ++c)
                anyChanged = anyChanged || state.changed(r, c);
        }
        p_.restore();
        // Back in page units, hence y * scale. The note is left out if it has no room; it gets no
        // page of its own.
        if (anyChanged && (y + rowHeight) * scale <= page_.height()) {
            p_.setFont(normal_);
            p_.setPen(Qt::black);
            p_.drawText(QRectF(0, y * scale + 4, page_.width(), rowHeight),
                        QStringLiteral("Podfarbené tučné bunky zmenil tento krok."));
        }
    }

    // A new page for the rest of a table; gives where its rows go on, in the table's scale.
    double continuation(double scale)
    {
        // Ends the table's scaling so that the page header is drawn at normal size, then starts it
        // again. The saves and restores stay paired, and the caller's final restore still fits.
        p_.restore();
        pdf_.newPage();
        const double top = header(QStringLiteral(" (pokračovanie)"));
        p_.save();
        p_.scale(scale, scale);
        return top / scale;
    }

    template <class Cell, class Changed>
    double tableRow(const std::vector<double>& widths, double y, double height, Cell cell,
                    Changed changed, bool heading)
    {
        const std::vector<StepColumn>& columns = d_.steps.columns;
        double x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF box(x, y, widths[c], height);
            const bool marked = changed(c);
            // The background goes first, or it would cover the text.
            if (marked)
                p_.fillRect(box, changedCell);
            p_.setFont(heading || marked ? bold_ : normal_);
            p_.setPen(Qt::black);
            p_.drawText(box.adjusted(cellPadding, 0, -cellPadding, 0),
                        Qt::AlignVCenter | (columns[c].number ? Qt::AlignRight : Qt::AlignLeft),
                        text(cell(c)));
            x += widths[c];
        }
        p_.setPen(rule);
        p_.drawLine(QPointF(0, y + height), QPointF(x, y + height));
        return y + height;
    }

    // The document, writer and painter are only referred to and must outlive this object. The
    // order of members matters: normal_ is taken from p_, and bold_ is copied from normal_.
    const StepDocument& d_;
    QPdfWriter& pdf_;
    QPainter& p_;
    QFont normal_;
    QFont bold_;
    QSizeF page_; // the printable area, in the surface's pixels
    QString number_;
};
} // namespace

void writeWorksheet(const StepDocument& document)
{
    // Needs at least one input file, whose name is passed without its directories. The layout
    // comes from the same function as in the Worksheet constructor, so the page and the
    // measurements agree.
    writePdfFile(document.line.steps, QFileInfo(document.line.files[0]).fileName(),
                 worksheetLayout(document.line), [&](QPdfWriter& pdf, QPainter& painter) {
                     Worksheet(document, pdf, painter).write();
                 });
}
