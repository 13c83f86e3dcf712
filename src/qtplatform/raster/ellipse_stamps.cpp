#include "qtplatform/raster/ellipse_stamps.h"

#include "qtplatform/raster/painter_drawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Two backgrounds that differ from each other and from both colours of the ellipse.
std::pair<QRgb, QRgb> backgroundsBeside(QRgb pen, QRgb brush)
{
    std::vector<QRgb> free;
    for (QRgb candidate : {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}) {
        if (candidate != pen && candidate != brush)
            free.push_back(candidate);
    }
    return {free[0], free[1]};
}

// The ellipse of the box (margin + offset, width × height) drawn by QPainter on `background`,
// on a bitmap of `scale` device pixels to a logical one.
QImage drawn(int width, int height, int scale, int margin, QPoint offset, TColor pen, TColor brush,
             QRgb background)
{
    QImage image((width + 2 * margin + offset.x()) * scale,
                 (height + 2 * margin + offset.y()) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    const std::int32_t x = margin + offset.x();
    const std::int32_t y = margin + offset.y();
    paintEllipse(painter, canvasPen(pen, 1), brush, x, y, x + width, y + height);
    return image;
}
} // namespace

const EllipseStamps::Stamp& EllipseStamps::stamp(int width, int height, int scale, TColor pen,
                                                 TColor brush)
{
    const Key key{width, height, scale, opaquePixel(pen), opaquePixel(brush)};
    // A redraw stamps the same circle many times in a row.
    if (last_ != nullptr && key == lastKey_)
        return *last_;
    if (auto found = stamps_.find(key); found != stamps_.end()) {
        lastKey_ = key;
        last_ = &found->second;
        return found->second;
    }
    if (stamps_.size() >= maxStamps_)
        stamps_.clear();
    lastKey_ = key;
    last_ = &stamps_.emplace(key, render(width, height, scale, pen, brush)).first->second;
    return *last_;
}

EllipseStamps::Stamp EllipseStamps::render(int width, int height, int scale, TColor pen,
                                           TColor brush)
{
    // The pen reaches one pixel past the box's right and bottom; the margin leaves room for
    // more, so that any pixel QPainter sets is seen.
    constexpr int margin = 3;
    const auto [backgroundA, backgroundB] = backgroundsBeside(opaquePixel(pen), opaquePixel(brush));
    const QImage a = drawn(width, height, scale, margin, {}, pen, brush, backgroundA);
    const QImage b = drawn(width, height, scale, margin, {}, pen, brush, backgroundB);
    // The same ellipse elsewhere: the stamp holds only if it comes out the same there.
    const QPoint logicalShift(5, 3);
    const QPoint shift = logicalShift * scale;
    const QImage moved = drawn(width, height, scale, margin, logicalShift, pen, brush, backgroundA);

    Stamp stamp;
    stamp.exact = true;
    for (int y = 0; y < a.height() && stamp.exact; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        const auto* rowMoved = reinterpret_cast<const QRgb*>(moved.constScanLine(y + shift.y()));
        for (int x = 0; x < a.width(); ++x) {
            if (rowMoved[x + shift.x()] != rowA[x]) {
                stamp.exact = false;
                break;
            }
            if (rowA[x] == backgroundA && rowB[x] == backgroundB)
                continue; // untouched
            if (rowA[x] != rowB[x]) {
                stamp.exact = false; // blended with the background
                break;
            }
            Run* last = stamp.runs.empty() ? nullptr : &stamp.runs.back();
            const int dy = y - margin * scale;
            const int dx = x - margin * scale;
            if (last && last->dy == dy && last->dx + last->length == dx && last->pixel == rowA[x])
                ++last->length;
            else
                stamp.runs.push_back({dy, dx, 1, rowA[x]});
        }
    }
    if (!stamp.exact)
        stamp.runs.clear();
    return stamp;
}

void EllipseStamps::draw(const Stamp& stamp, const PixelBuffer& buffer, std::int64_t x,
                         std::int64_t y)
{
    for (const Run& run : stamp.runs) {
        const std::int64_t row = y + run.dy;
        if (row < 0 || row >= buffer.height)
            continue;
        const std::int64_t left = std::max<std::int64_t>(x + run.dx, 0);
        const std::int64_t right = std::min<std::int64_t>(x + run.dx + run.length, buffer.width);
        if (left < right)
            std::fill(buffer.pixels + row * buffer.stride + left,
                      buffer.pixels + row * buffer.stride + right, run.pixel);
    }
}
