#pragma once

#include "platform/canvas.h"
#include "qtplatform/raster/banded_drawing.h"
#include "qtplatform/raster/ellipse_stamps.h"
#include "qtplatform/raster/label_cache.h"
#include "qtplatform/raster/line_plan_memo.h"
#include "qtplatform/raster/pixel_buffer.h"

#include <QImage>
#include <QPainter>

#include <functional>

// How much the canvas keeps rendered and how it bands its writes; tests make them small to
// reach the limits quickly.
struct CanvasCacheLimits
{
    std::int64_t labelPixels = LabelCache::defaultMaxPixelCount;
    std::size_t ellipseStamps = EllipseStamps::defaultMaxStamps;
    std::int64_t bandBytes = BandedDrawing::defaultBandBytes;
    std::size_t keptWrites = BandedDrawing::defaultMaxWrites;
    std::size_t linePlans = LinePlanMemo::defaultMaxLines;
};

// The canvas of the drawing surface's bitmap. It gives exactly the pixels of a plain
// QPainter drawing (QPainterCanvas), faster: one-pixel lines, fills, texts and ellipses go
// straight into the bitmap's memory, texts and ellipses as pictures rendered once by
// QPainter; wider lines and texts whose glyphs leave their box are QPainter's own. It
// outlives any change of the bitmap's size: the image control tells it before the bitmap
// is replaced.
//
// It draws in logical pixels on a bitmap of any device pixel ratio (surface_bitmap.h): at a
// whole ratio the fast pieces write the device pixels QPainter would (at 2 or more through
// BandedDrawing, whose writes reach the bitmap when painting finishes or QPainter is needed,
// and each line's plan kept for the next redraw, LinePlanMemo), at another one every
// operation is QPainter's. A drawing session, from the first operation to finishPainting, is
// one redraw.
class QtCanvas final : public StatefulCanvas
{
public:
    // `bitmap` is owned by the image control and stays the same object; `changed` is called
    // after every drawing operation so that the control can show the new picture.
    explicit QtCanvas(QImage& bitmap, std::function<void()> changed = {},
                      CanvasCacheLimits limits = {});
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    std::int32_t width() const override;
    std::int32_t height() const override;
    void fillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view utf8) override;

    // Ends painting, before the bitmap is replaced or read.
    void finishPainting();

private:
    // Starts a drawing session: takes the bitmap's memory and the application font. False
    // for a null bitmap.
    bool begin();
    QPainter& painter();
    void notifyChanged();
    // Direct writes need 32-bit pixels that an opaque colour simply replaces, and a whole
    // number of device pixels to a logical one.
    bool direct() const { return buffer_.pixels != nullptr; }
    // At a whole ratio of 2 or more the direct writes are kept back and done band by band.
    bool banded() const { return direct() && scale_ >= 2; }
    void flushBands();
    void flushBandsIfFull();

    QImage& bitmap_;
    std::function<void()> changed_;
    QPainter painter_;
    bool drawing_ = false;
    PixelBuffer buffer_;
    int scale_ = 1; // device pixels to a logical one, while drawing directly
    QFont font_;
    LabelCache labels_;
    EllipseStamps ellipses_;
    BandedDrawing bands_;
    LinePlanMemo linePlans_;
    QPoint current_;
};
