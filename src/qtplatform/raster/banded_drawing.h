#pragma once

#include "qtplatform/raster/ellipse_stamps.h"
#include "qtplatform/raster/pixel_buffer.h"
#include "qtplatform/raster/thick_line_rasterizer.h"

#include <QImage>

#include <cstdint>
#include <vector>

// Pixel writes kept back and then done a band of rows at a time. On a bitmap of a high
// device pixel ratio (tens of megabytes) a steep line reaches another stretch of memory in
// every row, and a redraw of many long lines waits on memory more than it draws; band by
// band, the rows being drawn stay in the processor's cache. Every pixel gets the same writes
// in the same order, so the picture is the one the writes would have left one by one.
//
// `flush` draws the bands on the calling thread and on helper threads (one per further core),
// and joins the helpers before it returns: the bands are disjoint rows of one bitmap, nothing
// else is touched meanwhile, and the program still handles one event at a time on one thread.
//
// Guarded by CanvasPixels.randomOperationsInThinBandsAndShortBatches and the other
// CanvasPixels and LinePixels cases at ratio 2 (tests/qt/canvas_primitives_test.cpp).
//
// The writes hold what they need (a label's box is shared, not copied); an ellipse stamp
// must outlive the next `flush`.
class BandedDrawing
{
public:
    // Bytes of bitmap in one band: a few megabytes stay in a processor's last-level cache
    // beside the writes themselves; smaller bands cost more in writes looked at again.
    static constexpr std::int64_t defaultBandBytes = 4 << 20;
    // Writes kept before they are done anyway: bounds the memory a huge graph takes.
    static constexpr std::size_t defaultMaxWrites = 1 << 16;

    explicit BandedDrawing(std::int64_t bandBytes = defaultBandBytes,
                           std::size_t maxWrites = defaultMaxWrites)
        : bandBytes_(bandBytes), maxWrites_(maxWrites)
    {
    }

    // Device rows of the buffer the writes go to; `flush` must get a buffer of that height.
    void setBufferHeight(int height) { height_ = height; }

    // A rectangle of device pixels, already cut to the buffer (right and bottom exclusive).
    void fill(int left, int top, int right, int bottom, std::uint32_t pixel);
    void line(const ThickLinePlan& plan, std::uint32_t pixel);
    // A label's box or an ellipse stamp with its top-left corner at device pixel (x, y).
    void copy(const QImage& box, std::int64_t x, std::int64_t y);
    void stamp(const EllipseStamps::Stamp& stamp, std::int64_t x, std::int64_t y);

    bool empty() const { return writes_.empty(); }
    // The caller should flush rather than keep more.
    bool full() const { return writes_.size() >= maxWrites_; }

    // Does every write kept, in order, band by band (the bands shared out among the
    // processor's cores), and forgets them.
    void flush(const PixelBuffer& buffer);

private:
    enum class Kind : std::uint8_t { Fill, Line, Copy, Stamp };
    struct Write
    {
        Kind kind;
        std::uint8_t count; // spans of a line
        int firstRow;
        int lastRow;
        std::uint32_t pixel;
        std::uint32_t index; // into the list of its kind
    };
    struct Rect
    {
        int left, top, right, bottom;
    };
    struct Placed
    {
        std::int64_t x, y;
    };

    void add(Kind kind, int count, std::int64_t firstRow, std::int64_t lastRow, std::uint32_t pixel,
             std::size_t index);
    void sortByBand(int bandRows, int bands);
    void drawBand(const PixelBuffer& buffer, int top, int bottom, std::size_t first,
                  std::size_t last) const;
    void drawBands(const PixelBuffer& buffer, int bandRows, int bands) const;

    std::int64_t bandBytes_;
    std::size_t maxWrites_;
    int height_ = 0;
    std::vector<Write> writes_;
    std::vector<Rect> rects_;
    std::vector<RowSpan> spans_;
    std::vector<QImage> boxes_;
    std::vector<Placed> boxPlaces_;
    std::vector<const EllipseStamps::Stamp*> stamps_;
    std::vector<Placed> stampPlaces_;
    // Writes sorted by band, kept from one flush to the next to save allocations.
    std::vector<std::uint32_t> bandStarts_;
    std::vector<std::uint32_t> byBand_;
};
