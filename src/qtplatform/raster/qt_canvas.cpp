/*
 * Draws canvas operations either straight into the bitmap's memory or through QPainter. The first
 * operation of a session runs begin(), which settles the way by the bitmap's format and ratio;
 * buffer_ and scale_ then hold that choice until finishPainting() clears it. At ratio 1 direct
 * writes land at once, at 2 or more they queue in bands_. Whatever the direct way cannot draw goes
 * through painter(), which empties the queue first, so that operations keep their order.
 */
#include "qtplatform/raster/qt_canvas.h"

#include "qtplatform/raster/line_rasterizer.h"
#include "qtplatform/raster/painter_drawing.h"
#include "qtplatform/raster/round_capped_line.h"
#include "qtplatform/raster/surface_bitmap.h"
#include "qtplatform/raster/thick_line_rasterizer.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace {
// In all three formats an opaque colour has the same 32 bits, alpha 0xFF on top, so one
// opaquePixel value serves them.
bool takesDirectWrites(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}
} // namespace

QtCanvas::QtCanvas(QImage& bitmap, std::function<void()> changed, CanvasCacheLimits limits)
    : StatefulCanvas(defaultWindowTextColor()), bitmap_(bitmap), changed_(std::move(changed)),
      labels_(limits.labelPixels), ellipses_(limits.ellipseStamps),
      bands_(limits.bandBytes, limits.keptWrites), linePlans_(limits.linePlans)
{
}

// Writes still queued reach the bitmap here, so the bitmap must outlive the canvas.
QtCanvas::~QtCanvas()
{
    finishPainting();
}

std::int32_t QtCanvas::width() const
{
    return logicalSizeOf(bitmap_).width();
}

std::int32_t QtCanvas::height() const
{
    return logicalSizeOf(bitmap_).height();
}

void QtCanvas::finishPainting()
{
    // Must come before buffer_ is cleared, since the queued writes go through it.
    flushBands();
    if (painter_.isActive())
        painter_.end();
    buffer_ = PixelBuffer{};
    drawing_ = false;
}

bool QtCanvas::begin()
{
    // Font, ratio and memory address are read once a session; a change to them shows after the
    // next finishPainting().
    if (drawing_)
        return true;
    if (bitmap_.isNull())
        return false;
    // Set before the format is checked, so a session drawn wholly by QPainter counts as begun too;
    // its buffer_ stays null and direct() false.
    drawing_ = true;
    font_ = QGuiApplication::font();
    scale_ = wholeRatioOf(bitmap_);
    labels_.setStyle(font_, bitmap_.dotsPerMeterX(), bitmap_.dotsPerMeterY(), std::max(scale_, 1));
    if (!takesDirectWrites(bitmap_.format()) || scale_ == 0)
        return true;
    // bits() makes the bitmap's memory its own first, so QPainter draws into it too.
    buffer_.pixels = reinterpret_cast<std::uint32_t*>(bitmap_.bits());
    // Bytes to pixels: a 100 pixel wide row of 400 bytes gives a stride of 100.
    buffer_.stride = bitmap_.bytesPerLine() / 4;
    buffer_.width = bitmap_.width();
    buffer_.height = bitmap_.height();
    bands_.setBufferHeight(buffer_.height);
    linePlans_.startRedraw(buffer_.width, buffer_.height, scale_);
    return true;
}

void QtCanvas::flushBands()
{
    if (!bands_.empty())
        bands_.flush(buffer_);
}

void QtCanvas::flushBandsIfFull()
{
    if (bands_.full())
        flushBands();
}

QPainter& QtCanvas::painter()
{
    // QPainter draws over what was written before it.
    flushBands();
    // The painter stays open until finishPainting(), so the font is set once a session.
    if (!painter_.isActive()) {
        painter_.begin(&bitmap_);
        painter_.setFont(font_);
    }
    return painter_;
}

void QtCanvas::fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (!begin())
        return;
    // The products are 64-bit because a coordinate times the ratio can pass 32 bits. At ratio 2, x
    // from -3 to 10 becomes -6 to 20, cut to 0 to 20. An empty or inverted rectangle returns
    // without notifying.
    if (direct()) {
        // In device pixels; a bitmap whose device size is no whole multiple of the ratio is
        // filled to its edge, as QPainter fills it.
        const std::int64_t s = scale_;
        const std::int64_t left = std::max<std::int64_t>(x1 * s, 0);
        const std::int64_t top = std::max<std::int64_t>(y1 * s, 0);
        const std::int64_t right = std::min<std::int64_t>(x2 * s, buffer_.width);
        const std::int64_t bottom = std::min<std::int64_t>(y2 * s, buffer_.height);
        if (left >= right || top >= bottom)
            return;
        // After the cut all four lie between 0 and the buffer's size, so they fit 32 bits.
        const auto l = static_cast<std::int32_t>(left);
        const auto t = static_cast<std::int32_t>(top);
        const auto r = static_cast<std::int32_t>(right);
        const auto b = static_cast<std::int32_t>(bottom);
        if (banded()) {
            bands_.fill(l, t, r, b, opaquePixel(brushColor()));
            flushBandsIfFull();
        } else {
            fillPixels(buffer_, l, t, r, b, opaquePixel(brushColor()));
        }
    } else {
        paintFillRect(painter(), brushColor(), logicalSizeOf(bitmap_), x1, y1, x2, y2);
    }
    notifyChanged();
}

void QtCanvas::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (!begin())
        return;
    // Widened before subtracting, as the distance between two 32-bit coordinates can overflow 32
    // bits.
    const std::int64_t w = std::int64_t{x2} - x1;
    const std::int64_t h = std::int64_t{y2} - y1;
    if (direct() && penWidth() == 1 && w >= 1 && h >= 1 && w <= EllipseStamps::maxSide &&
        h <= EllipseStamps::maxSide) {
        // A new stamp may push the others out, and writes kept back point to them.
        if (ellipses_.full())
            flushBands();
        const EllipseStamps::Stamp& stamp = ellipses_.stamp(
            static_cast<int>(w), static_cast<int>(h), scale_, penColor(), brushColor());
        // A stamp that is not exact falls through to QPainter below, as do wider pens and boxes
        // that are empty, inverted or larger than maxSide.
        if (stamp.exact) {
            const std::int64_t x = std::int64_t{x1} * scale_;
            const std::int64_t y = std::int64_t{y1} * scale_;
            if (banded()) {
                bands_.stamp(stamp, x, y);
                flushBandsIfFull();
            } else {
                EllipseStamps::draw(stamp, buffer_, x, y);
            }
            notifyChanged();
            return;
        }
    }
    paintEllipse(painter(), canvasPen(penColor(), penWidth()), brushColor(), x1, y1, x2, y2);
    notifyChanged();
}

// Needs no session: the position is kept even for a null bitmap and across finishPainting().
void QtCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    current_ = QPoint(x, y);
}

void QtCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    // The position moves on before begin() can fail, so the next line starts at the right point
    // even if this one is not drawn.
    const QPoint from = current_;
    current_ = QPoint(x, y);
    if (!begin())
        return;
    if (direct() && penWidth() == 1 && scale_ == 1) {
        drawLine1px(buffer_, from.x(), from.y(), x, y, opaquePixel(penColor()));
    } else if (banded() && penWidth() == 1) {
        bands_.line(linePlans_.plan(from.x(), from.y(), x, y), opaquePixel(penColor()));
        flushBandsIfFull();
    } else if (std::array<ThickLinePlan, 3> plans;
               banded() && scale_ == 2 && penWidth() == 2 &&
               planRoundCappedLine2px(buffer_.width, buffer_.height, from.x(), from.y(), x, y,
                                      plans)) {
        // The band and its two round ends overlap, which does no harm as each pixel is replaced by
        // the same opaque colour.
        for (const ThickLinePlan& plan : plans)
            bands_.line(plan, opaquePixel(penColor()));
        flushBandsIfFull();
    } else {
        paintLine(painter(), canvasPen(penColor(), penWidth()), from, current_);
    }
    notifyChanged();
}

void QtCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view utf8)
{
    if (!begin())
        return;
    // Stays null when drawing is not direct, which sends the text to QPainter.
    const LabelCache::Label* label =
        direct() ? labels_.label(utf8, fontColor(), brushColor()) : nullptr;
    if (label != nullptr && label->fitsBox) {
        // Just the anchor is scaled, (10, 20) at ratio 2 becoming (20, 40); the label was rendered
        // for this ratio already.
        const std::int64_t deviceX = std::int64_t{x} * scale_;
        const std::int64_t deviceY = std::int64_t{y} * scale_;
        if (banded()) {
            bands_.copy(label->box, deviceX, deviceY);
            flushBandsIfFull();
        } else {
            LabelCache::copy(label->box, buffer_, deviceX, deviceY);
        }
    } else {
        paintText(painter(), fontColor(), brushColor(), x, y,
                  QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    notifyChanged();
}

// Can run while writes are still queued, so a callback that reads the bitmap needs
// finishPainting() first. Calling an empty std::function would throw, hence the test.
void QtCanvas::notifyChanged()
{
    if (changed_)
        changed_();
}
