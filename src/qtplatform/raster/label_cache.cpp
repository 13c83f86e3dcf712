#include "qtplatform/raster/label_cache.h"

#include "qtplatform/raster/painter_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// A colour whose every channel lies at least half the range away from `c`'s, so that any
// ink of `c` blended over it changes it.
QColor farFrom(TColor c)
{
    auto away = [](std::uint8_t v) { return v < 128 ? 255 : 0; };
    return QColor(away(c.r), away(c.g), away(c.b));
}

// Whether every pixel of `image` outside `box` equals the one of `row`, a row of the
// background at least as wide as the image: whole rows above and below the box, and the
// two stretches beside it, each compared in one go.
bool untouchedAround(const QImage& image, const QRect& box, const std::vector<QRgb>& row)
{
    const std::size_t rowBytes = std::size_t(image.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (y < box.top() || y > box.bottom()) {
            if (std::memcmp(line, row.data(), rowBytes) != 0)
                return false;
            continue;
        }
        const std::size_t left = std::size_t(box.left()) * sizeof(QRgb);
        const std::size_t right = std::size_t(image.width() - box.right() - 1) * sizeof(QRgb);
        if (std::memcmp(line, row.data(), left) != 0 ||
            std::memcmp(line + box.right() + 1, row.data(), right) != 0)
            return false;
    }
    return true;
}
} // namespace

std::size_t LabelCache::KeyHash::operator()(const KeyView& k) const
{
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (std::size_t{k.font} * 0x9E3779B97F4A7C15u) ^ (std::size_t{k.brush} << 24);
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
    // The metrics as the painter of a bitmap of this resolution sees the font.
    QImage probe = blankImage(1, 1, QImage::Format_RGB32);
    QPainter measuring(&probe);
    measuring.setFont(font_);
    metrics_ = QFontMetrics(measuring.font());
    forget();
}

void LabelCache::forget()
{
    index_.clear();
    entries_.clear();
    recent_.fill(Recent{});
    pixelCount_ = 0;
    missesWhileFull_ = 0;
}

LabelCache::Recent* LabelCache::recentSlot(const KeyView& key, std::uint64_t& shortText)
{
    shortText = 0;
    if (key.text.size() > sizeof shortText)
        return nullptr;
    if (!key.text.empty())
        std::memcpy(&shortText, key.text.data(), key.text.size());
    const std::uint64_t mixed = (shortText ^ key.text.size()) * 0x9E3779B97F4A7C15u ^
                                (std::uint64_t{key.font} << 32 | key.brush) * 0xC2B2AE3D27D4EB4Fu;
    return &recent_[(mixed >> 56) % recentSize];
}

void LabelCache::touch(Entries::iterator position)
{
    if (position != entries_.begin())
        entries_.splice(entries_.begin(), entries_, position);
}

void LabelCache::makeRoom(std::int64_t pixels)
{
    while (!entries_.empty() && pixelCount_ + pixels > maxPixelCount_) {
        const Entry& oldest = entries_.back();
        const KeyView key{oldest.text, oldest.font, oldest.brush};
        std::uint64_t shortText = 0;
        if (Recent* recent = recentSlot(key, shortText); recent && recent->entry == &oldest)
            *recent = Recent{};
        pixelCount_ -= std::int64_t{oldest.label.box.width()} * oldest.label.box.height();
        index_.erase(key);
        entries_.pop_back();
    }
}

const LabelCache::Label* LabelCache::label(std::string_view utf8, TColor font, TColor brush)
{
    const KeyView key{utf8, opaquePixel(font), opaquePixel(brush)};
    std::uint64_t shortText = 0;
    Recent* recent = recentSlot(key, shortText);
    if (recent != nullptr && recent->entry != nullptr && recent->text == shortText &&
        recent->length == utf8.size() && recent->font == key.font && recent->brush == key.brush) {
        touch(recent->position);
        return &recent->entry->label;
    }

    Entries::iterator position;
    if (auto it = index_.find(key); it != index_.end()) {
        position = it->second;
        touch(position);
    } else {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const int width = metrics_.horizontalAdvance(text);
        const std::int64_t pixels =
            std::int64_t{width} * metrics_.height() * std::int64_t{scale_} * scale_;
        if (pixels > maxPixelCount_)
            return nullptr;
        if (pixelCount_ + pixels > maxPixelCount_) {
            if (++missesWhileFull_ % admitEvery != 0)
                return nullptr;
            makeRoom(pixels);
        }
        entries_.push_front(
            Entry{std::string(utf8), key.font, key.brush, render(text, width, font, brush)});
        position = entries_.begin();
        pixelCount_ += pixels;
        index_.emplace(KeyView{position->text, position->font, position->brush}, position);
    }
    if (recent != nullptr) {
        *recent = Recent{shortText,  static_cast<std::uint32_t>(utf8.size()),
                         key.font,   key.brush,
                         &*position, position};
    }
    return &position->label;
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
LabelCache::Label LabelCache::render(const QString& text, int width, TColor font,
                                     TColor brush) const
{
    const int height = metrics_.height();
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
    const QRect ink = metrics_.boundingRect(text).translated(margin, margin + metrics_.ascent());
    label.fitsBox = ink.isEmpty() || box.contains(ink);
    if (label.fitsBox) {
        const std::size_t rowLength = std::size_t(opaque.width());
        label.fitsBox =
            untouchedAround(opaque, deviceBox, std::vector<QRgb>(rowLength, background.rgb())) &&
            untouchedAround(clear, deviceBox, std::vector<QRgb>(rowLength, 0));
    }
    label.box = opaque.copy(deviceBox);
    return label;
}
