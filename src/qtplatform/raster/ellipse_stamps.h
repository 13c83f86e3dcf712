#pragma once

#include "platform/color.h"
#include "qtplatform/raster/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

// Ellipses with a one-pixel pen, as QPainter draws them for an integer box: rendered once
// per box size and colours and kept as runs of one colour per row, then stamped anywhere.
// QPainter draws such an ellipse from the box's size alone and places it by whole pixels,
// so the stamp is its picture at every place; the rendering checks this and the stamp
// refuses itself when it does not hold.
//
// Guarded by EllipsePixels.everySizeAndPlaceInTheirColours, EllipsePixels.
// farOffTheSurfaceAndAtTheLimitsOfTheRange and CanvasPixels.moreCirclesAndTextsThanAreKept
// (tests/qt/canvas_primitives_test.cpp).
class EllipseStamps
{
public:
    // The largest box side kept as a stamp; larger ellipses are QPainter's.
    static constexpr int maxSide = 256;
    // The program draws two kinds of circle; a caller drawing ever new ones must not make
    // the stamps grow without end.
    static constexpr std::size_t defaultMaxStamps = 256;

    explicit EllipseStamps(std::size_t maxStamps = defaultMaxStamps) : maxStamps_(maxStamps) {}

    struct Run
    {
        int dy; // row, from the top of the box
        int dx; // first pixel, from the left of the box
        int length;
        std::uint32_t pixel;
    };
    struct Stamp
    {
        std::vector<Run> runs;
        bool exact = false; // false: draw this one with QPainter
    };

    // For 1 <= width, height <= maxSide, in logical pixels; the stamp is in device pixels of
    // a bitmap of `scale` of them to a logical one (its whole device pixel ratio).
    const Stamp& stamp(int width, int height, int scale, TColor pen, TColor brush);

    // The next new stamp would push out all those kept.
    bool full() const { return stamps_.size() >= maxStamps_; }

    // Draws the stamp with the box's top-left corner at device pixel (x, y), cut at the
    // buffer's edges.
    static void draw(const Stamp& stamp, const PixelBuffer& buffer, std::int64_t x, std::int64_t y);

private:
    static Stamp render(int width, int height, int scale, TColor pen, TColor brush);

    std::size_t maxStamps_;
    using Key = std::tuple<int, int, int, std::uint32_t, std::uint32_t>;
    std::map<Key, Stamp> stamps_;
    Key lastKey_{};
    const Stamp* last_ = nullptr;
};
