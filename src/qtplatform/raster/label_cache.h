#pragma once

#include "platform/color.h"
#include "qtplatform/raster/pixel_buffer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

// Texts on their opaque boxes, each rendered once with QPainter per text, font colour and
// brush colour, so that a redraw copies the pixels instead of laying out and blending the
// glyphs again. A text whose glyphs reach outside its box is marked: what they blend with
// there is only known when it is drawn, so the canvas leaves such a text to QPainter.
//
// Guarded by the TextPixels cases (tests/qt/canvas_primitives_test.cpp) and by
// tests/qt/canvas_label_cache_test.cpp (the budget and the least recently used boxes).
class LabelCache
{
public:
    // The rendered boxes kept, in pixels (4 bytes each): room for the names of 20,000
    // vertices. Names are free text, so the least recently used boxes make room for new ones
    // beyond it.
    static constexpr std::int64_t defaultMaxPixelCount = 16 << 20;

    explicit LabelCache(std::int64_t maxPixelCount = defaultMaxPixelCount)
        : maxPixelCount_(maxPixelCount)
    {
    }
    // The index points into the list of labels: moving keeps both, a copy would not.
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;
    LabelCache(LabelCache&&) = default;
    LabelCache& operator=(LabelCache&&) = default;

    struct Label
    {
        QImage box;          // the box exactly as QPainter leaves it, Format_RGB32
        bool fitsBox = true; // every pixel the text touches lies inside its box
    };

    // The font and the resolution of the bitmap the labels go to; a change empties the
    // cache.
    // The boxes are rendered at `scale` device pixels to a logical one, the bitmap's whole
    // device pixel ratio.
    void setStyle(const QFont& font, int dotsPerMeterX, int dotsPerMeterY, int scale = 1);
    // The text's label, or null when the caller should draw the text with QPainter itself:
    // rendering a label costs a few times drawing the text, so while the cache is full only
    // one new text in `admitEvery` is rendered, and a graph with more names than fit is
    // drawn about as fast as by QPainter alone.
    const Label* label(std::string_view utf8, TColor font, TColor brush);

    // Device pixels of all boxes kept: never more than the limit.
    std::int64_t pixelCount() const { return pixelCount_; }

    // Copies a box with its top-left corner at device pixel (x, y), cut at the buffer's edges.
    static void copy(const QImage& box, const PixelBuffer& buffer, std::int64_t x, std::int64_t y);

    static constexpr int admitEvery = 16;

private:
    struct Entry
    {
        std::string text;
        std::uint32_t font;
        std::uint32_t brush;
        Label label;
    };
    // Most recently used first.
    using Entries = std::list<Entry>;

    struct KeyView
    {
        std::string_view text;
        std::uint32_t font;
        std::uint32_t brush;
        friend bool operator==(const KeyView&, const KeyView&) = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const KeyView& k) const;
    };

    // Short texts (weights, short names) are found first in a small table without hashing
    // the string, a redraw's most frequent step.
    struct Recent
    {
        std::uint64_t text = 0; // the bytes, zero-padded
        std::uint32_t length = ~0u;
        std::uint32_t font = 0;
        std::uint32_t brush = 0;
        const Entry* entry = nullptr;
        Entries::iterator position;
    };
    static constexpr std::size_t recentSize = 256;
    // The slot of a text of at most 8 bytes, or null for a longer one.
    Recent* recentSlot(const KeyView& key, std::uint64_t& shortText);

    void forget();
    void touch(Entries::iterator position);
    // Drops least recently used boxes until `pixels` more fit.
    void makeRoom(std::int64_t pixels);
    Label render(const QString& text, int width, TColor font, TColor brush) const;
    // An image of the logical size at the bitmap's resolution and scale.
    QImage blankImage(int width, int height, QImage::Format format) const;

    std::int64_t maxPixelCount_;
    QFont font_;
    QFontMetrics metrics_{QFont()};
    int dotsPerMeterX_ = 0;
    int dotsPerMeterY_ = 0;
    int scale_ = 1;
    Entries entries_;
    std::unordered_map<KeyView, Entries::iterator, KeyHash> index_;
    std::array<Recent, recentSize> recent_{};
    std::int64_t pixelCount_ = 0;
    int missesWhileFull_ = 0;
};
