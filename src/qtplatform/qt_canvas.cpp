/*
 * Draws shapes, lines and text on a bitmap owned elsewhere, through a painter that opens at the
 * first drawing and stays open for the next ones. finishPainting must run before the bitmap is
 * replaced or read; later drawing reopens the painter. Drawing that goes ahead ends by calling the
 * change callback.
 */
#include "qtplatform/qt_canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

namespace {
QColor toQColor(TColor c)
{
    return QColor(c.r, c.g, c.b);
}

TColor defaultWindowTextColor()
{
    const QColor c = QApplication::palette().color(QPalette::WindowText);
    return TColor{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())};
}
} // namespace

QtCanvas::QtCanvas(QImage& bitmap, std::function<void()> changed)
    : StatefulCanvas(defaultWindowTextColor()), bitmap_(bitmap), changed_(std::move(changed))
{
}

QtCanvas::~QtCanvas()
{
    finishPainting();
}

std::int32_t QtCanvas::width() const
{
    return bitmap_.width();
}

std::int32_t QtCanvas::height() const
{
    return bitmap_.height();
}

void QtCanvas::finishPainting()
{
    if (painter_.isActive())
        painter_.end();
}

QPainter& QtCanvas::painter()
{
    if (!painter_.isActive() && !bitmap_.isNull()) {
        painter_.begin(&bitmap_);
        // Beginning to paint resets the painter's state, so the font is set each time it opens.
        painter_.setFont(QApplication::font());
    }
    return painter_;
}

QPen QtCanvas::pen() const
{
    QPen p(toQColor(penColor()));
    p.setWidth(penWidth());
    // Successive lineTo calls draw separate segments; round caps close the notch where wide ones
    // meet at an angle.
    if (penWidth() > 1) {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    return p;
}

void QtCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (bitmap_.isNull() || x2 <= x1 || y2 <= y1)
        return;
    // Only the part on the bitmap matters; clamping keeps widths inside int.
    const QRect r = QRect(QPoint(std::max(x1, -1), std::max(y1, -1)),
                          QPoint(std::min(x2, width() + 1) - 1, std::min(y2, height() + 1) - 1));
    if (r.isEmpty())
        return;
    painter().fillRect(r, toQColor(brushColor()));
    changed_();
}

void QtCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (bitmap_.isNull())
        return;
    QPainter& p = painter();
    // Set for each shape, because textOut leaves the font colour's pen on the shared painter.
    p.setPen(pen());
    p.setBrush(toQColor(brushColor()));
    p.drawEllipse(QRectF(x1, y1, double(x2) - x1, double(y2) - y1).toRect());
    changed_();
}

void QtCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    current_ = QPoint(x, y);
}

void QtCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    const QPoint to(x, y);
    if (!bitmap_.isNull()) {
        QPainter& p = painter();
        p.setPen(pen());
        p.drawLine(current_, to);
        changed_();
    }
    // The position moves even without a bitmap, so a later line still starts in the right place.
    current_ = to;
}

void QtCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    if (bitmap_.isNull())
        return;
    QPainter& p = painter();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(p.font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    p.fillRect(box, toQColor(brushColor()));
    p.setPen(toQColor(fontColor()));
    // drawText expects the baseline: with y 10 and ascent 12 it is 22, which puts the top of the
    // text line at y.
    p.drawText(x, y + metrics.ascent(), text);
    changed_();
}
