#include "qtplatform/raster/thick_line_rasterizer.h"

#include "qtplatform/raster/line_rasterizer.h"

#include <QLineF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
// 16.16 fixed point in 64 bits, as the raster engine keeps its edges.
using Fixed = std::int64_t;

Fixed toFixed(double v)
{
    const double scaled = v * 65536.0;
    if (scaled > double(INT_MAX) * 65536.0)
        return Fixed{INT_MAX} * 65536;
    if (scaled < double(INT_MIN) * 65536.0)
        return Fixed{INT_MIN} * 65536;
    return static_cast<Fixed>(scaled);
}

int fixedToInt(Fixed v)
{
    return static_cast<int>(v >> 16);
}

// Steps of an edge can run past 64 bits on the way to the buffer; they wrap as the engine's
// do.
Fixed advance(Fixed v, Fixed step, std::int64_t count)
{
    return static_cast<Fixed>(static_cast<std::uint64_t>(v) +
                              static_cast<std::uint64_t>(step) * static_cast<std::uint64_t>(count));
}

double safeDivide(double x, double y)
{
    if (y == 0)
        return x > 0 ? 1e20 : -1e20;
    return x / y;
}

bool sameIn26Dot6(double p1, double p2)
{
    return static_cast<int>((p2 - p1) * 64.0) == 0;
}

// std::floor is a call into the maths library on the processors Debian builds for; through a
// 64-bit integer it is a few instructions, and exact wherever that integer holds the value.
inline double floorOf(double v)
{
    if (!(std::abs(v) < 0x1p62))
        return std::floor(v);
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    return t > v ? t - 1 : t < v ? t : v; // v itself when whole, which keeps a negative zero
}

QPointF snapTo26Dot6(QPointF p)
{
    return QPointF(floorOf(p.x() * 64) * (1 / 64.0), floorOf(p.y() * 64) * (1 / 64.0));
}

// An upright band from `top` to `bottom` (both at x), `halfWidth` to each side.
void planUpright(ThickLinePlan& plan, int width, int height, double x, double top, double bottom,
                 double halfWidth)
{
    const double right = std::clamp(x + halfWidth, 0.0, double(width));
    const double left = std::clamp(x - halfWidth, 0.0, double(width));
    top = std::clamp(top, 0.0, double(height));
    bottom = std::clamp(bottom, 0.0, double(height));
    if (sameIn26Dot6(left, right) || sameIn26Dot6(top, bottom))
        return;
    // Rounded as Qt's raster engine rounds these (the coordinates are not negative), since the
    // pixels must be the engine's.
    // NOLINTBEGIN(bugprone-incorrect-roundings)
    const int firstRow = static_cast<int>(top + 0.5f);
    const int lastRow = bottom < 0.5f ? -1 : static_cast<int>(bottom - 0.5f);
    const int firstColumn = static_cast<int>(left + 0.5f);
    const int lastColumn = right < 0.5f ? -1 : static_cast<int>(right - 0.5f);
    // NOLINTEND(bugprone-incorrect-roundings)
    if (lastColumn < firstColumn || lastRow < firstRow)
        return;
    plan.spans[plan.count++] =
        RowSpan{firstRow, lastRow, Fixed{firstColumn} << 16, Fixed{lastColumn} << 16, 0, 0};
}

// Plans the rows from `y` down to `last` between two edges, as the engine walks them:
// `left` and `right` are where the edges cross the centre of row `y`, in 16.16, and move by
// their steps from one row to the next. Rows above the buffer are stepped over, rows below
// it cut; what is left becomes one span of the plan.
void planRows(ThickLinePlan& plan, int height, int& y, int last, Fixed& left, Fixed& right,
              Fixed leftStep, Fixed rightStep)
{
    int row = y;
    const int start = std::min(last + 1, 0);
    if (row < start) {
        left = advance(left, leftStep, start - row);
        right = advance(right, rightStep, start - row);
        row = start;
    }
    const int end = std::min(last, height - 1);
    if (row <= end) {
        plan.spans[plan.count++] = RowSpan{row, end, left, right, leftStep, rightStep};
        left = advance(left, leftStep, end + 1 - row);
        right = advance(right, rightStep, end + 1 - row);
        row = end + 1;
    }
    y = row;
}

// A slanted band: the quadrilateral of its four corners, scanned at the centres of the rows
// from the top corner down, each row from its left edge to its right edge.
void planSlanted(ThickLinePlan& plan, int height, QPointF pa, QPointF pb, double width)
{
    if (pa.y() > pb.y())
        std::swap(pa, pb);
    QPointF delta = pb - pa;
    delta *= 0.5f * width;
    const QPointF perp(delta.y(), -delta.x());
    const bool fallsRight = pa.x() < pb.x();
    const QPointF top = snapTo26Dot6(fallsRight ? pa + perp : pa - perp);
    const QPointF left = snapTo26Dot6(fallsRight ? pa - perp : pb - perp);
    const QPointF right = snapTo26Dot6(fallsRight ? pb + perp : pa + perp);
    const QPointF bottom = snapTo26Dot6(fallsRight ? pb - perp : pb + perp);

    const double topLeftSlope = safeDivide(left.x() - top.x(), left.y() - top.y());
    const double bottomLeftSlope = safeDivide(bottom.x() - left.x(), bottom.y() - left.y());
    const double topRightSlope = safeDivide(right.x() - top.x(), right.y() - top.y());
    const double bottomRightSlope = safeDivide(bottom.x() - right.x(), bottom.y() - right.y());
    const Fixed topLeftStep = toFixed(topLeftSlope);
    const Fixed topRightStep = toFixed(topRightSlope);
    const Fixed bottomLeftStep = toFixed(bottomLeftSlope);
    const Fixed bottomRightStep = toFixed(bottomRightSlope);

    // The last row whose centre lies above each corner; the engine mixes float and double
    // here, and so must this.
    auto rowAbove = [](double y) { return y < 0.5f ? -1 : static_cast<int>(y - 0.5f); };
    const int topRow = static_cast<int>(top.y() + 0.5f); // NOLINT(bugprone-incorrect-roundings)
    int leftRow = rowAbove(left.y());
    int rightRow = rowAbove(right.y());
    int bottomRow = rowAbove(bottom.y());
    int middleRow = std::min(leftRow, rightRow);

    Fixed leftA =
        toFixed(top.x() + 0.5f + (static_cast<float>(topRow) + 0.5f - top.y()) * topLeftSlope);
    Fixed leftB = toFixed(left.x() + 0.5f +
                          (static_cast<float>(leftRow) + 1.5f - left.y()) * bottomLeftSlope);
    Fixed rightA =
        toFixed(top.x() - 0.5f + (static_cast<float>(topRow) + 0.5f - top.y()) * topRightSlope);
    Fixed rightB = toFixed(right.x() - 0.5f +
                           (static_cast<float>(rightRow) + 1.5f - right.y()) * bottomRightSlope);

    int y = topRow;
    planRows(plan, height, y, middleRow, leftA, rightA, topLeftStep, topRightStep);
    planRows(plan, height, y, rightRow, leftB, rightA, bottomLeftStep, topRightStep);
    planRows(plan, height, y, leftRow, leftA, rightB, topLeftStep, bottomRightStep);
    planRows(plan, height, y, bottomRow, leftB, rightB, bottomLeftStep, bottomRightStep);
}
} // namespace

ThickLinePlan planThickLine(int bufferWidth, int bufferHeight, QPointF a, QPointF b, double width,
                            bool squareCap)
{
    ThickLinePlan plan;
    if (a == b || !(width > 0.0) || bufferWidth <= 0 || bufferHeight <= 0)
        return plan;
    QPointF pa = a;
    QPointF pb = b;
    if (squareCap) {
        const QPointF delta = pb - pa;
        pa -= (0.5f * width) * delta;
        pb += (0.5f * width) * delta;
    }

    // Cut to the buffer, widened by how far the band reaches beside the line.
    const QPointF reach = QPointF(std::abs(b.y() - a.y()), std::abs(b.x() - a.x())) * width * 0.5;
    const QPointF clipTopLeft = QPointF(0, 0) - reach;
    const QPointF clipBottomRight = QPointF(bufferWidth, bufferHeight) + reach;
    // As a rectangle of corner and size, whose far edges are the corner plus the size.
    const double clipWidth = clipBottomRight.x() - clipTopLeft.x();
    const double clipHeight = clipBottomRight.y() - clipTopLeft.y();
    Segment cut{pa.x(), pa.y(), pb.x(), pb.y()};
    if (!std::isfinite(cut.x1) || !std::isfinite(cut.y1) || !std::isfinite(cut.x2) ||
        !std::isfinite(cut.y2) ||
        !clipSegment(cut, clipTopLeft.x(), clipTopLeft.x() + clipWidth, clipTopLeft.y(),
                     clipTopLeft.y() + clipHeight))
        return plan;
    pa = QPointF(cut.x1, cut.y1);
    pb = QPointF(cut.x2, cut.y2);

    // The width was given relative to the uncut line.
    const QPointF d0 = a - b;
    const QPointF d = pa - pb;
    const double w = d.x() * d.x() + d.y() * d.y();
    if (w == 0)
        return plan;
    width *= std::sqrt((d0.x() * d0.x() + d0.y() * d0.y()) / w);

    if (sameIn26Dot6(pa.y(), pb.y())) {
        // Level: the same band turned upright.
        const double x = (pa.x() + pb.x()) * 0.5f;
        const double dx = std::abs(pb.x() - pa.x()) * 0.5f;
        const double y = pa.y();
        const double dy = width * dx;
        pa = QPointF(x, y - dy);
        pb = QPointF(x, y + dy);
        width = 1 / width;
    }
    if (sameIn26Dot6(pa.x(), pb.x())) {
        if (pa.y() > pb.y())
            std::swap(pa, pb);
        planUpright(plan, bufferWidth, bufferHeight, pa.x(), pa.y(), pb.y(),
                    0.5f * width * (pb.y() - pa.y()));
        return plan;
    }
    planSlanted(plan, bufferHeight, pa, pb, width);
    return plan;
}

namespace {
// Fills the pixels from x1 to x2 (x1 <= x2) of a row.
inline void fillRun(std::uint32_t* line, int x1, int x2, std::uint32_t pixel)
{
    const int last = x2 - x1;
    if (last < 4) {
        // A steep line fills a few pixels a row, two to four on a scaled bitmap, a number
        // that varies from row to row: two writes of two pixels each, overlapping when there
        // are fewer than four, cost less than a mispredicted loop, and fewer writes wait on
        // the memory of a row not yet in the cache.
        if (last == 0) {
            line[x1] = pixel;
            return;
        }
        const std::uint64_t pair = std::uint64_t{pixel} << 32 | pixel;
        std::memcpy(line + x1, &pair, sizeof pair);
        std::memcpy(line + x2 - 1, &pair, sizeof pair);
        return;
    }
    // Longer runs by four pixels at a time, the last four overlapping the ones before.
    const std::uint32_t quad[4] = {pixel, pixel, pixel, pixel};
    for (int x = x1; x < x2 - 3; x += 4)
        std::memcpy(line + x, quad, sizeof quad);
    std::memcpy(line + x2 - 3, quad, sizeof quad);
}
} // namespace

void fillRowSpan(const PixelBuffer& buffer, const RowSpan& span, int firstRow, int lastRow,
                 std::uint32_t pixel)
{
    const int from = std::max(span.firstRow, firstRow);
    const int to = std::min(span.lastRow, lastRow);
    if (from > to)
        return;
    // Kept in locals: for all the compiler knows, the pixels written could be the span or the
    // buffer's description.
    Fixed l = advance(span.left, span.leftStep, from - span.firstRow);
    Fixed r = advance(span.right, span.rightStep, from - span.firstRow);
    const Fixed leftStep = span.leftStep;
    const Fixed rightStep = span.rightStep;
    const int maxX = buffer.width - 1;
    const std::ptrdiff_t stride = buffer.stride;
    std::uint32_t* line = buffer.pixels + std::ptrdiff_t{from} * stride;
    for (int row = from; row <= to; ++row, line += stride) {
        const int x1 = std::max(fixedToInt(l), 0);
        const int x2 = std::min(fixedToInt(r), maxX);
        if (x1 <= x2)
            fillRun(line, x1, x2, pixel);
        l = advance(l, leftStep, 1);
        r = advance(r, rightStep, 1);
    }
}

ThickLinePlan planScaledLine1px(int bufferWidth, int bufferHeight, std::int32_t x1, std::int32_t y1,
                                std::int32_t x2, std::int32_t y2, int scale)
{
    const double s = scale;
    if (x1 == x2 && y1 == y2) {
        // A point: the engine strokes a level line the pen's device width long in the
        // drawing's units, so `scale` times that in device pixels, and the pen's width high.
        const double half = s * 0.5;
        const QLineF line(QPointF((x1 - half) * s, y1 * s), QPointF((x1 + half) * s, y1 * s));
        return planThickLine(bufferWidth, bufferHeight, line.p1(), line.p2(), s / line.length(),
                             false);
    }
    const QLineF line(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
    return planThickLine(bufferWidth, bufferHeight, line.p1(), line.p2(), s / line.length(), true);
}
