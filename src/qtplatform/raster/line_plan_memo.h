#pragma once

#include "qtplatform/raster/thick_line_rasterizer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The plans of the last redraw's one-pixel lines on a scaled bitmap, in the order they were
// drawn. Planning such a line (its clip, hypot and 26.6 snapping, Qt's exact rule) costs more
// than filling most of its rows, and a redraw draws the same lines in the same order unless
// the graph changed; a drag moves the lines of one vertex only. So each line is looked for
// where the last redraw left it, and planned again only when it is not there. A plan depends
// on nothing but the line's ends, the scale and the bitmap's size, so a plan found is the plan
// that planning would give.
//
// Guarded by LinePixels.redrawsThatRepeatChangeOrShiftTheLastOnesLines (tests/qt/
// canvas_primitives_test.cpp), which compares every redraw with QPainter pixel for pixel.
class LinePlanMemo
{
public:
    // Lines kept at most (about 12 MB); a larger graph's later lines are planned every time.
    static constexpr std::size_t defaultMaxLines = std::size_t{1} << 16;

    explicit LinePlanMemo(std::size_t maxLines = defaultMaxLines) : maxLines_(maxLines) {}

    // A redraw on a buffer of this size and scale begins: lines are looked for from the first
    // again, and plans made for another size or scale are forgotten.
    void startRedraw(int bufferWidth, int bufferHeight, int scale);

    // planScaledLine1px of the redraw's next line. The plan stays valid until the next call.
    const ThickLinePlan& plan(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

private:
    struct Entry
    {
        std::int32_t x1, y1, x2, y2;
        ThickLinePlan plan;
    };

    ThickLinePlan planned(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;

    std::size_t maxLines_;
    int width_ = 0;
    int height_ = 0;
    int scale_ = 0;
    std::size_t next_ = 0;
    std::vector<Entry> entries_;
    ThickLinePlan beyondTheLimit_;
};
