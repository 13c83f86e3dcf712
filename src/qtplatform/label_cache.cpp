/*
 * Draws each text label once into a small image and hands that image out again for the same text
 * and colours. A lookup that misses renders the label, counts its pixels against a limit and
 * stores it. Font and resolution are not part of the key, so changing either empties the cache. A
 * label also records whether its ink stays inside its box.
 */
#include "qtplatform/label_cache.h"

#include "qtplatform/painter_drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
std::uint32_t packed(TColor c)
{
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// A colour whose every channel lies at least half the range away from `c`'s, so that any
// ink of `c` blended over it changes it.
QColor farFrom(TColor c)
{
    // 127 becomes 255 and 128 becomes 0, each 128 steps away.
    auto away = [](std::uint8_t v) { return v < 128 ? 255 : 0; };
    return QColor(away(c.r), away(c.g), away(c.b));
}
} // namespace

std::size_t LabelCache::KeyHash::operator()(const KeyView& k) const
{
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    // The two colours are mixed in differently; otherwise equal font and brush colours would
    // cancel out.
    return h ^ (std::size_t{k.font} * 0x9E3779B97F4A7C15u) ^ (std::size_t{k.brush} << 24);
}

bool LabelCache::KeyEqual::operator()(const KeyView& a, const KeyView& b) const
{
    return a.font == b.font && a.brush == b.brush && a.text == b.text;
}

void LabelCache::setStyle(const QFont& font, int dotsPerMeterX, int dotsPerMeterY)
{
    if (font == font_ && dotsPerMeterX == dotsPerMeterX_ && dotsPerMeterY == dotsPerMeterY_)
        return;
    font_ = font;
    dotsPerMeterX_ = dotsPerMeterX;
    dotsPerMeterY_ = dotsPerMeterY;
    // Labels drawn in the old style would still match their keys, so they must go, and the pixel
    // count with them.
    labels_.clear();
    pixelCount_ = 0;
}

const LabelCache::Label& LabelCache::label(std::string_view utf8, TColor font, TColor brush)
{
    // This key only refers to the caller's text; the stored key owns a copy.
    const KeyView key{utf8, packed(font), packed(brush)};
    if (auto found = labels_.find(key); found != labels_.end())
        return found->second;

    Label rendered = render(utf8, font, brush);
    const std::int64_t pixels = std::int64_t{rendered.box.width()} * rendered.box.height();
    // The cache is emptied whole, which invalidates references returned by earlier calls. A label
    // larger than the limit is still stored, and the next miss then clears it.
    if (pixelCount_ + pixels > maxPixelCount) {
        labels_.clear();
        pixelCount_ = 0;
    }
    pixelCount_ += pixels;
    return labels_.emplace(Key{std::string(utf8), key.font, key.brush}, std::move(rendered))
        .first->second;
}

QImage LabelCache::blankImage(int width, int height, QImage::Format format) const
{
    QImage image(width, height, format);
    // Without a usable resolution the image keeps Qt's default. With one, fonts sized in points
    // get the pixel size they have on the target bitmap.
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
    QImage opaque = blankImage(width + 2 * margin, height + 2 * margin, QImage::Format_RGB32);
    QImage clear = blankImage(opaque.width(), opaque.height(), QImage::Format_ARGB32_Premultiplied);
    const QColor background = farFrom(font);
    opaque.fill(background);
    clear.fill(Qt::transparent);
    for (QImage* image : {&opaque, &clear}) {
        QPainter painter(image);
        painter.setFont(font_);
        paintText(painter, font, brush, margin, margin, text);
    }

    Label label;
    // Font metrics measure from the baseline, hence the added ascent. This also catches ink that
    // would reach beyond the margin; text without ink, such as spaces, fits.
    const QRect ink = metrics.boundingRect(text).translated(margin, margin + metrics.ascent());
    label.fitsBox = ink.isEmpty() || box.contains(ink);
    for (int y = 0; y < opaque.height() && label.fitsBox; ++y) {
        const auto* opaqueRow = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        const auto* clearRow = reinterpret_cast<const QRgb*>(clear.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            if (box.contains(x, y))
                continue;
            if (opaqueRow[x] != background.rgb() || qAlpha(clearRow[x]) != 0) {
                label.fitsBox = false;
                break;
            }
        }
    }
    label.box = opaque.copy(box);
    return label;
}
