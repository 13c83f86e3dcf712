#pragma once

#include "platform/color.h"
#include "qtplatform/raster/pixel_buffer.h"

#include <QFont>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// Texts on their opaque boxes, each rendered once with QPainter per text, font colour and
// brush colour, so that a redraw copies the pixels instead of laying out and blending the
// glyphs again. A text whose glyphs reach outside its box is marked: what they blend with
// there is only known when it is drawn, so the canvas leaves such a text to QPainter.
class LabelCache
{
public:
    // Rendered boxes beyond this many pixels in all empty the cache: names are free text,
    // and renaming must not make it grow without end.
    static constexpr std::int64_t defaultMaxPixelCount = 4 << 20;

    explicit LabelCache(std::int64_t maxPixelCount = defaultMaxPixelCount)
        : maxPixelCount_(maxPixelCount)
    {
    }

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
    const Label& label(std::string_view utf8, TColor font, TColor brush);

    // Copies a box with its top-left corner at device pixel (x, y), cut at the buffer's edges.
    static void copy(const QImage& box, const PixelBuffer& buffer, std::int64_t x, std::int64_t y);

private:
    struct Key
    {
        std::string text;
        std::uint32_t font;
        std::uint32_t brush;
    };
    struct KeyView
    {
        std::string_view text;
        std::uint32_t font;
        std::uint32_t brush;
    };
    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(view(k)); }
    };
    struct KeyEqual
    {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const;
        bool operator()(const Key& a, const KeyView& b) const { return (*this)(view(a), b); }
        bool operator()(const KeyView& a, const Key& b) const { return (*this)(a, view(b)); }
        bool operator()(const Key& a, const Key& b) const { return (*this)(view(a), view(b)); }
    };
    static KeyView view(const Key& k) { return {k.text, k.font, k.brush}; }

    // Short texts (weights, short names) are found first in a small table without hashing
    // the string, a redraw's most frequent step.
    struct Recent
    {
        std::uint64_t text = 0; // the bytes, zero-padded
        std::uint32_t length = ~0u;
        std::uint32_t font = 0;
        std::uint32_t brush = 0;
        const Label* label = nullptr;
    };
    static constexpr std::size_t recentSize = 256;

    void forget();
    Label render(std::string_view utf8, TColor font, TColor brush) const;
    // An image of the logical size at the bitmap's resolution and scale.
    QImage blankImage(int width, int height, QImage::Format format) const;

    std::int64_t maxPixelCount_;
    QFont font_;
    int dotsPerMeterX_ = 0;
    int dotsPerMeterY_ = 0;
    int scale_ = 1;
    std::unordered_map<Key, Label, KeyHash, KeyEqual> labels_;
    std::array<Recent, recentSize> recent_{};
    std::int64_t pixelCount_ = 0;
};
