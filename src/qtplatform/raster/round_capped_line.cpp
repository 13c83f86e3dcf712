#include "qtplatform/raster/round_capped_line.h"

#include <algorithm>
#include <cmath>

namespace {
// 26.6 fixed point, as Qt's outline holds its points.
struct Point26
{
    std::int64_t x;
    std::int64_t y;
};

Point26 toPoint26(double x, double y)
{
    // Rounded as Qt rounds a point into its outline, so that the pixels are Qt's own.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return {static_cast<std::int64_t>(x * 64 + 0.5), static_cast<std::int64_t>(y * 64 + 0.5)};
}

// One edge of the outline as the scan converter keeps it: the rows whose centres it crosses,
// where it crosses the first (16.16, half a pixel added so that the pixel whose centre lies at
// or right of it is the integer part) and its step from row to row.
struct ScanEdge
{
    int top = 0;
    int bottom = -1;
    std::int64_t x = 0;
    std::int64_t step = 0;
};

ScanEdge scanEdge(Point26 a, Point26 b)
{
    if (a.y > b.y)
        std::swap(a, b);
    ScanEdge edge;
    edge.top = static_cast<int>((a.y + 32) >> 6);
    edge.bottom = static_cast<int>((b.y - 32) >> 6);
    const std::int64_t start = 32768 + a.x * 1024;
    if (edge.top > edge.bottom)
        return edge; // crosses no row's centre (a level edge among them)
    if (b.x == a.x) {
        edge.x = start;
        return edge;
    }
    const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
    edge.step = static_cast<std::int64_t>(slope * 65536.);
    edge.x = start + ((edge.step * ((std::int64_t{edge.top} << 16) + 32768 - a.y * 1024)) >> 16);
    return edge;
}

std::int64_t xAt(const ScanEdge& edge, int row)
{
    return edge.x + edge.step * (row - edge.top);
}

// The side of the band the stroker puts to the left of the line from (x1, y1) to (x2, y2),
// one pixel from it: the line's normal set to length 1, as QLineF does it.
void side(double x1, double y1, double x2, double y2, double& dx, double& dy)
{
    const double nx = y2 - y1;
    const double ny = -(x2 - x1);
    const double length = std::hypot(nx, ny);
    dx = (x1 + nx / length) - x1;
    dy = (y1 + ny / length) - y1;
}
// The round end about device pixel corner (x, y): the pixels whose centres lie within 2 of
// it, a 4 by 4 square without its corners. Rows y-2 and y+1 hold the middle two pixels, rows
// y-1 and y the middle four. The end lies far enough inside the buffer that nothing is cut.
ThickLinePlan roundEnd(std::int64_t x, std::int64_t y)
{
    ThickLinePlan plan;
    const auto add = [&](std::int64_t first, std::int64_t last, std::int64_t reach) {
        plan.spans[plan.count++] = RowSpan{static_cast<int>(first),
                                           static_cast<int>(last),
                                           (x - reach) << 16,
                                           (x + reach - 1) << 16,
                                           0,
                                           0};
    };
    add(y - 2, y - 2, 1);
    add(y - 1, y, 2);
    add(y + 1, y + 1, 1);
    return plan;
}
} // namespace

bool planRoundCappedLine2px(int bufferWidth, int bufferHeight, std::int32_t x1, std::int32_t y1,
                            std::int32_t x2, std::int32_t y2, std::array<ThickLinePlan, 3>& plans)
{
    if (x1 == x2 && y1 == y2)
        return false;
    auto inside = [&](std::int32_t x, std::int32_t y) {
        return std::int64_t{x} * 2 >= 4 && std::int64_t{x} * 2 <= bufferWidth - 5 &&
               std::int64_t{y} * 2 >= 4 && std::int64_t{y} * 2 <= bufferHeight - 5;
    };
    if (!inside(x1, y1) || !inside(x2, y2))
        return false;

    // The stroker's band in the drawing's units, then scaled to the device.
    double ax, ay, bx, by;
    side(x1, y1, x2, y2, ax, ay);
    side(x2, y2, x1, y1, bx, by);
    const std::array<Point26, 4> corners = {
        toPoint26((x1 + ax) * 2, (y1 + ay) * 2), toPoint26((x2 + ax) * 2, (y2 + ay) * 2),
        toPoint26((x2 + bx) * 2, (y2 + by) * 2), toPoint26((x1 + bx) * 2, (y1 + by) * 2)};
    std::array<ScanEdge, 4> edges;
    for (int i = 0; i < 4; ++i)
        edges[i] = scanEdge(corners[i], corners[(i + 1) % 4]);

    // Each row lies between two edges; the pair changes at a corner.
    ThickLinePlan& band = plans[0];
    band = ThickLinePlan{};
    int first = INT32_MAX;
    int last = INT32_MIN;
    for (const ScanEdge& e : edges) {
        if (e.top <= e.bottom) {
            first = std::min(first, e.top);
            last = std::max(last, e.bottom);
        }
    }
    for (int row = first; row <= last;) {
        const ScanEdge* pair[2] = {nullptr, nullptr};
        int count = 0;
        int end = last;
        for (const ScanEdge& e : edges) {
            if (e.top <= row && row <= e.bottom) {
                if (count < 2)
                    pair[count] = &e;
                ++count;
                end = std::min(end, e.bottom);
            } else if (e.top > row && e.top <= e.bottom) {
                end = std::min(end, e.top - 1);
            }
        }
        if (count != 2)
            return false;
        if (xAt(*pair[0], row) > xAt(*pair[1], row))
            std::swap(pair[0], pair[1]);
        if (band.count == 4)
            return false;
        band.spans[band.count++] = RowSpan{
            row, end, xAt(*pair[0], row), xAt(*pair[1], row) - 65536, pair[0]->step, pair[1]->step};
        row = end + 1;
    }
    plans[1] = roundEnd(std::int64_t{x1} * 2, std::int64_t{y1} * 2);
    plans[2] = roundEnd(std::int64_t{x2} * 2, std::int64_t{y2} * 2);
    return true;
}
