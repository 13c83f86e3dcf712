#include "qtplatform/raster/label_cache.h"

#include "qtplatform/raster/painter_drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {
// A colour whose every channel lies at least half the range away from `c`'s, so that any
// ink of `c` blended over it changes it.
QColor farFrom(TColor c)
{
    auto away = [](std::uint8_t v) { return v < 128 ? 255 : 0; };
    return QColor(away(c.r), away(c.g), away(c.b));
}
} // namespace

std::size_t LabelCache::KeyHash::operator()(const KeyView& k) const
{
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (std::size_t{k.font} * 0x9E3779B97F4A7C15u) ^ (std::size_t{k.brush} << 24);
}

bool LabelCache::KeyEqual::operator()(const KeyView& a, const KeyView& b) const
{
    return a.font == b.font && a.brush == b.brush && a.text == b.text;
}

void LabelCache::setStyle(const QFont& font, int dotsPerMeterX, int dotsPerMeterY, int scale)
{
    if (font == font_ && dotsPerMeterX == dotsPerMeterX_ && dotsPerMeterY == dotsPerMeterY_ &&
        scale == scale_)
        return;
    font_ = font;
    dotsPerMeterX_ = dotsPerMeterX;
    dotsPerMeterY_ = dotsPerMeterY;
    scale_ = scale;
    forget();
}

void LabelCache::forget()
{
    labels_.clear();
    recent_.fill(Recent{});
    pixelCount_ = 0;
}

const LabelCache::Label& LabelCache::label(std::string_view utf8, TColor font, TColor brush)
{
    const KeyView key{utf8, opaquePixel(font), opaquePixel(brush)};
    Recent* recent = nullptr;
    std::uint64_t shortText = 0;
    if (utf8.size() <= sizeof shortText) {
        if (!utf8.empty())
            std::memcpy(&shortText, utf8.data(), utf8.size());
        const std::uint64_t mixed =
            (shortText ^ utf8.size()) * 0x9E3779B97F4A7C15u ^
            (std::uint64_t{key.font} << 32 | key.brush) * 0xC2B2AE3D27D4EB4Fu;
        recent = &recent_[(mixed >> 56) % recentSize];
        if (recent->label != nullptr && recent->text == shortText &&
            recent->length == utf8.size() && recent->font == key.font && recent->brush == key.brush)
            return *recent->label;
    }

    const Label* found = nullptr;
    if (auto it = labels_.find(key); it != labels_.end()) {
        found = &it->second;
    } else {
        Label rendered = render(utf8, font, brush);
        const std::int64_t pixels = std::int64_t{rendered.box.width()} * rendered.box.height();
        if (pixelCount_ + pixels > maxPixelCount_)
            forget();
        pixelCount_ += pixels;
        found = &labels_.emplace(Key{std::string(utf8), key.font, key.brush}, std::move(rendered))
                     .first->second;
    }
    if (recent != nullptr) {
        *recent =
            Recent{shortText, static_cast<std::uint32_t>(utf8.size()), key.font, key.brush, found};
    }
    return *found;
}

void LabelCache::copy(const QImage& box, const PixelBuffer& buffer, std::int64_t x, std::int64_t y)
{
    // In 64 bits: the box may stand anywhere, up to the ends of the 32-bit range.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(x + box.width(), buffer.width);
    const std::int64_t bottom = std::min<std::int64_t>(y + box.height(), buffer.height);
    if (left >= right || top >= bottom)
        return;
    const std::int64_t width = right - left;
    const std::ptrdiff_t sourceStride = box.bytesPerLine() / 4;
    const auto* source = reinterpret_cast<const std::uint32_t*>(box.constBits()) +
                         (top - y) * sourceStride + (left - x);
    std::uint32_t* target = buffer.pixels + top * buffer.stride + left;
    // Every row of the box is another stretch of the bitmap: ask for them all first.
    for (std::int64_t row = 0; row < bottom - top; ++row)
        __builtin_prefetch(target + row * buffer.stride, 1);
    for (std::int64_t row = top; row < bottom; ++row) {
        // Weights are a few pixels wide: whole groups of four, then the rest, without a
        // call per row.
        std::int64_t i = 0;
        for (; i + 4 <= width; i += 4)
            std::memcpy(target + i, source + i, 4 * sizeof(std::uint32_t));
        for (; i < width; ++i)
            target[i] = source[i];
        source += sourceStride;
        target += buffer.stride;
    }
}

QImage LabelCache::blankImage(int width, int height, QImage::Format format) const
{
    QImage image(width * scale_, height * scale_, format);
    image.setDevicePixelRatio(scale_);
    if (dotsPerMeterX_ > 0 && dotsPerMeterY_ > 0) {
        image.setDotsPerMeterX(dotsPerMeterX_);
        image.setDotsPerMeterY(dotsPerMeterY_);
    }
    return image;
}

LabelCache::Label LabelCache::render(std::string_view utf8, TColor font, TColor brush) const
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));

    // The metrics as the painter of a bitmap of this resolution sees the font.
    QImage probe = blankImage(1, 1, QImage::Format_RGB32);
    QPainter measuring(&probe);
    measuring.setFont(font_);
    const QFontMetrics metrics(measuring.font());
    measuring.end();
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();

    // Drawn with a wide margin twice: on a background far from the font colour, where any
    // ink outside the box shows as a changed pixel, and on a transparent one, where it shows
    // as coverage.
    const int margin = 2 * std::max(height, 8);
    const QRect box(margin, margin, width, height);
    const QRect deviceBox(box.topLeft() * scale_, box.size() * scale_);
    QImage opaque = blankImage(width + 2 * margin, height + 2 * margin, QImage::Format_RGB32);
    QImage clear =
        blankImage(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    const QColor background = farFrom(font);
    opaque.fill(background);
    clear.fill(Qt::transparent);
    for (QImage* image : {&opaque, &clear}) {
        QPainter painter(image);
        painter.setFont(font_);
        paintText(painter, font, brush, margin, margin, text);
    }

    Label label;
    const QRect ink = metrics.boundingRect(text).translated(margin, margin + metrics.ascent());
    label.fitsBox = ink.isEmpty() || box.contains(ink);
    for (int y = 0; y < opaque.height() && label.fitsBox; ++y) {
        const auto* opaqueRow = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        const auto* clearRow = reinterpret_cast<const QRgb*>(clear.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            if (deviceBox.contains(x, y))
                continue;
            if (opaqueRow[x] != background.rgb() || qAlpha(clearRow[x]) != 0) {
                label.fitsBox = false;
                break;
            }
        }
    }
    label.box = opaque.copy(deviceBox);
    return label;
}
