#include "qtplatform/raster/banded_drawing.h"

#include "qtplatform/raster/label_cache.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <pthread.h>
#include <thread>
#include <vector>

void BandedDrawing::add(Kind kind, int count, std::int64_t firstRow, std::int64_t lastRow,
                        std::uint32_t pixel, std::size_t index)
{
    firstRow = std::max<std::int64_t>(firstRow, 0);
    lastRow = std::min<std::int64_t>(lastRow, height_ - 1);
    if (firstRow > lastRow)
        return;
    writes_.push_back(Write{kind, static_cast<std::uint8_t>(count), static_cast<int>(firstRow),
                            static_cast<int>(lastRow), pixel, static_cast<std::uint32_t>(index)});
}

void BandedDrawing::fill(int left, int top, int right, int bottom, std::uint32_t pixel)
{
    if (left >= right || top >= bottom)
        return;
    add(Kind::Fill, 0, top, bottom - 1, pixel, rects_.size());
    rects_.push_back(Rect{left, top, right, bottom});
}

void BandedDrawing::line(const ThickLinePlan& plan, std::uint32_t pixel)
{
    if (plan.count == 0)
        return;
    add(Kind::Line, plan.count, plan.spans[0].firstRow, plan.spans[plan.count - 1].lastRow, pixel,
        spans_.size());
    spans_.insert(spans_.end(), plan.spans.begin(), plan.spans.begin() + plan.count);
}

void BandedDrawing::copy(const QImage& box, std::int64_t x, std::int64_t y)
{
    if (box.isNull())
        return;
    add(Kind::Copy, 0, y, y + box.height() - 1, 0, boxes_.size());
    boxes_.push_back(box);
    boxPlaces_.push_back(Placed{x, y});
}

void BandedDrawing::stamp(const EllipseStamps::Stamp& stamp, std::int64_t x, std::int64_t y)
{
    if (stamp.runs.empty())
        return;
    // Runs go from the top row down.
    add(Kind::Stamp, 0, y + stamp.runs.front().dy, y + stamp.runs.back().dy, 0, stamps_.size());
    stamps_.push_back(&stamp);
    stampPlaces_.push_back(Placed{x, y});
}

void BandedDrawing::flush(const PixelBuffer& buffer)
{
    if (writes_.empty())
        return;
    // Bands of equal height, none larger than the band size: the cores finish together.
    const std::int64_t bytes = std::int64_t{buffer.height} * buffer.stride * 4;
    const std::int64_t wanted =
        std::clamp<std::int64_t>((bytes + bandBytes_ - 1) / bandBytes_, 1, buffer.height);
    const int bandRows = static_cast<int>((buffer.height + wanted - 1) / wanted);
    const int bands = (buffer.height + bandRows - 1) / bandRows;
    sortByBand(bandRows, bands);
    drawBands(buffer, bandRows, bands);

    writes_.clear();
    rects_.clear();
    spans_.clear();
    boxes_.clear();
    boxPlaces_.clear();
    stamps_.clear();
    stampPlaces_.clear();
}

void BandedDrawing::sortByBand(int bandRows, int bands)
{
    // Each write under every band it reaches, in the order written: a counting sort.
    bandStarts_.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const Write& w : writes_) {
        for (int b = w.firstRow / bandRows; b <= w.lastRow / bandRows; ++b)
            ++bandStarts_[b + 1];
    }
    for (int b = 0; b < bands; ++b)
        bandStarts_[b + 1] += bandStarts_[b];
    byBand_.resize(bandStarts_[bands]);
    for (std::uint32_t i = 0; i < writes_.size(); ++i) {
        const Write& w = writes_[i];
        for (int b = w.firstRow / bandRows; b <= w.lastRow / bandRows; ++b)
            byBand_[bandStarts_[b]++] = i;
    }
    // Each start has moved to its band's end, which is where the next band starts.
    for (int b = bands; b > 0; --b)
        bandStarts_[b] = bandStarts_[b - 1];
    bandStarts_[0] = 0;
}

void BandedDrawing::drawBands(const PixelBuffer& buffer, int bandRows, int bands) const
{
    // Each pixel lies in one band, and each band in memory of its own: the cores share the
    // bands out with no more than a counter between them.
    std::atomic<int> nextBand{0};
    auto drawSome = [&] {
        for (int b = nextBand++; b < bands; b = nextBand++) {
            const int top = b * bandRows;
            const int bottom = std::min(top + bandRows, buffer.height);
            drawBand(buffer, top, bottom, bandStarts_[b], bandStarts_[b + 1]);
        }
    };
    // Starting a thread costs about as much as a few hundred writes.
    constexpr std::size_t writesWorthAThread = 512;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int helpers = writes_.size() < writesWorthAThread ? 0 : std::min(cores, bands) - 1;
    // A helper only loops over its bands with small locals. With the system's default
    // stack (8 MB) each, the helpers of many cores took more than a hundred MB of address
    // space that a limited process had counted on for the drawing's texts.
    constexpr std::size_t helperStack = std::size_t{256} * 1024;
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, helperStack);
    const auto run = [](void* work) -> void* {
        (*static_cast<decltype(drawSome)*>(work))();
        return nullptr;
    };
    std::vector<pthread_t> started;
    int wanted = helpers;
    try {
        started.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
    } catch (const std::bad_alloc&) {
        wanted = 0; // no room to keep them: this thread draws every band
    }
    for (int i = 0; i < wanted; ++i) {
        pthread_t helper{};
        if (pthread_create(&helper, &small, run, &drawSome) != 0)
            break; // no thread to be had: the others draw the rest
        started.push_back(helper);
    }
    pthread_attr_destroy(&small);
    drawSome();
    for (const pthread_t helper : started)
        pthread_join(helper, nullptr);
}

void BandedDrawing::drawBand(const PixelBuffer& buffer, int top, int bottom, std::size_t first,
                             std::size_t last) const
{
    // The band alone, as a buffer of its own rows: boxes and stamps cut themselves to it.
    const PixelBuffer band{buffer.pixels + std::ptrdiff_t{top} * buffer.stride, buffer.stride,
                           buffer.width, bottom - top};
    for (std::size_t e = first; e < last; ++e) {
        // The writes of a band lie scattered over all of them: fetch some ahead.
        constexpr std::size_t ahead = 8;
        if (e + ahead < last) {
            const Write& later = writes_[byBand_[e + ahead]];
            if (later.kind == Kind::Line)
                __builtin_prefetch(&spans_[later.index]);
        }
        if (e + 2 * ahead < last)
            __builtin_prefetch(&writes_[byBand_[e + 2 * ahead]]);
        const Write& w = writes_[byBand_[e]];
        switch (w.kind) {
        case Kind::Fill: {
            const Rect& r = rects_[w.index];
            fillPixels(buffer, r.left, std::max(r.top, top), r.right, std::min(r.bottom, bottom),
                       w.pixel);
            break;
        }
        case Kind::Line:
            for (int s = 0; s < w.count; ++s)
                fillRowSpan(buffer, spans_[w.index + s], top, bottom - 1, w.pixel);
            break;
        case Kind::Copy: {
            const Placed& at = boxPlaces_[w.index];
            LabelCache::copy(boxes_[w.index], band, at.x, at.y - top);
            break;
        }
        case Kind::Stamp: {
            const Placed& at = stampPlaces_[w.index];
            EllipseStamps::draw(*stamps_[w.index], band, at.x, at.y - top);
            break;
        }
        }
    }
}
