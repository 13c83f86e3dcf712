#include "qtplatform/raster/line_rasterizer.h"

#include <algorithm>
#include <utility>

bool clipSegment(Segment& s, double xmin, double xmax, double ymin, double ymax)
{
    if (s.x1 < xmin) {
        if (s.x2 <= xmin)
            return false;
        s.y1 += (s.y2 - s.y1) / (s.x2 - s.x1) * (xmin - s.x1);
        s.x1 = xmin;
    } else if (s.x1 > xmax) {
        if (s.x2 >= xmax)
            return false;
        s.y1 += (s.y2 - s.y1) / (s.x2 - s.x1) * (xmax - s.x1);
        s.x1 = xmax;
    }
    if (s.x2 < xmin) {
        s.y2 += (s.y2 - s.y1) / (s.x2 - s.x1) * (xmin - s.x2);
        s.x2 = xmin;
    } else if (s.x2 > xmax) {
        s.y2 += (s.y2 - s.y1) / (s.x2 - s.x1) * (xmax - s.x2);
        s.x2 = xmax;
    }

    if (s.y1 < ymin) {
        if (s.y2 <= ymin)
            return false;
        s.x1 += (s.x2 - s.x1) / (s.y2 - s.y1) * (ymin - s.y1);
        s.y1 = ymin;
    } else if (s.y1 > ymax) {
        if (s.y2 >= ymax)
            return false;
        s.x1 += (s.x2 - s.x1) / (s.y2 - s.y1) * (ymax - s.y1);
        s.y1 = ymax;
    }
    if (s.y2 < ymin) {
        s.x2 += (s.x2 - s.x1) / (s.y2 - s.y1) * (ymin - s.y2);
        s.y2 = ymin;
    } else if (s.y2 > ymax) {
        s.x2 += (s.x2 - s.x1) / (s.y2 - s.y1) * (ymax - s.y2);
        s.y2 = ymax;
    }
    return true;
}

namespace {
// 26.6 fixed point, truncated toward zero.
int toFixed6(double v)
{
    return static_cast<int>(v * 64.0);
}

// The slope as 16.16 fixed point, truncated toward zero.
std::int64_t slope16(std::int64_t minor, std::int64_t major)
{
    return minor * 65536 / major;
}

// One pixel per step along the major axis, from `major` up to `majorEnd` (exclusive); the
// minor coordinate is the 16.16 value `minor`, advanced by `increment` per step. Only the
// steps that land on the buffer are walked: the minor coordinate moves one way only, so they
// are one run, found by trimming both ends before the loop, which then checks nothing.
template <bool yMajor>
void stepLine(const PixelBuffer& buffer, std::int64_t major, std::int64_t majorEnd,
              std::int64_t minor, std::int64_t increment, std::uint32_t pixel)
{
    const std::int64_t majorSize = yMajor ? buffer.height : buffer.width;
    const std::int64_t minorSize = yMajor ? buffer.width : buffer.height;
    if (major < 0) {
        minor += -major * increment;
        major = 0;
    }
    majorEnd = std::min(majorEnd, majorSize);
    auto offBuffer = [&](std::int64_t m) { return (m >> 16) < 0 || (m >> 16) >= minorSize; };
    while (major < majorEnd && offBuffer(minor)) {
        ++major;
        minor += increment;
    }
    while (majorEnd > major && offBuffer(minor + (majorEnd - 1 - major) * increment))
        --majorEnd;

    std::int64_t count = majorEnd - major;
    if constexpr (yMajor) {
        std::uint32_t* row = buffer.pixels + major * buffer.stride;
        // Every step is another row, mostly out of the cache on a large bitmap: asking for
        // the row some steps ahead lets the memory work while the loop goes on.
        constexpr std::int64_t ahead = 16;
        for (; count > ahead; --count, row += buffer.stride, minor += increment) {
            __builtin_prefetch(row + ahead * buffer.stride + ((minor + ahead * increment) >> 16),
                               1);
            row[minor >> 16] = pixel;
        }
        for (; count > 0; --count, row += buffer.stride, minor += increment)
            row[minor >> 16] = pixel;
    } else {
        std::uint32_t* column = buffer.pixels + major;
        for (; count > 0; --count, ++column, minor += increment)
            column[(minor >> 16) * buffer.stride] = pixel;
    }
}
} // namespace

void drawLine1px(const PixelBuffer& buffer, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                 std::int32_t y2, std::uint32_t pixel)
{
    if (buffer.width <= 0 || buffer.height <= 0)
        return;
    if (x1 == x2 && y1 == y2) {
        if (x1 >= 0 && x1 < buffer.width && y1 >= 0 && y1 < buffer.height)
            buffer.pixels[y1 * buffer.stride + x1] = pixel;
        return;
    }

    // Rough clip to one pixel around the buffer (two past the last column and row).
    Segment s{double(x1), double(y1), double(x2), double(y2)};
    if (!clipSegment(s, -1.0, buffer.width + 1.0, -1.0, buffer.height + 1.0))
        return;

    std::int64_t fx1 = toFixed6(s.x1);
    std::int64_t fy1 = toFixed6(s.y1);
    std::int64_t fx2 = toFixed6(s.x2);
    std::int64_t fy2 = toFixed6(s.y2);
    const std::int64_t dx = fx2 > fx1 ? fx2 - fx1 : fx1 - fx2;
    const std::int64_t dy = fy2 > fy1 ? fy2 - fy1 : fy1 - fy2;

    // The square caps lengthen the line by half a pixel at both ends, so the direction
    // does not matter: the line is always walked towards the larger major coordinate.
    if (dx < dy) {
        if (fy1 > fy2) {
            std::swap(fx1, fx2);
            std::swap(fy1, fy2);
        }
        const std::int64_t xinc = slope16(fx2 - fx1, fy2 - fy1);
        std::int64_t x = fx1 * 1024 - (xinc >> 1);
        fy1 -= 32;
        fy2 += 32;
        const std::int64_t y = (fy1 + 32) >> 6;
        const std::int64_t yEnd = (fy2 + 32) >> 6;
        const std::int64_t round = xinc > 0 ? 32 : 0;
        x += ((y * 64 + round - fy1) * xinc) >> 6;
        stepLine<true>(buffer, y, yEnd, x, xinc, pixel);
    } else {
        if (dx == 0)
            return;
        if (fx1 > fx2) {
            std::swap(fx1, fx2);
            std::swap(fy1, fy2);
        }
        const std::int64_t yinc = slope16(fy2 - fy1, fx2 - fx1);
        std::int64_t y = fy1 * 1024 - (yinc >> 1);
        fx1 -= 32;
        fx2 += 32;
        const std::int64_t x = (fx1 + 32) >> 6;
        const std::int64_t xEnd = (fx2 + 32) >> 6;
        const std::int64_t round = yinc > 0 ? 32 : 0;
        y += ((x * 64 + round - fx1) * yinc) >> 6;
        stepLine<false>(buffer, x, xEnd, y, yinc, pixel);
    }
}
