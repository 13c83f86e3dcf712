#include "qtplatform/raster/surface_bitmap.h"

#include <algorithm>
#include <cmath>

namespace {
// A device size divided by a ratio lands a hair below the whole number it stands for when
// the ratio has no exact binary form (1.1, 1.2…).
constexpr double roundingSlack = 1e-6;

int logicalExtent(int device, qreal ratio)
{
    return static_cast<int>(std::floor(device / ratio + roundingSlack));
}
} // namespace

QImage makeSurfaceBitmap(QSize logicalSize, qreal ratio)
{
    const int width = static_cast<int>(std::ceil(logicalSize.width() * ratio - roundingSlack));
    const int height = static_cast<int>(std::ceil(logicalSize.height() * ratio - roundingSlack));
    QImage bitmap(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    if (!bitmap.isNull()) {
        bitmap.setDevicePixelRatio(ratio);
        bitmap.fill(Qt::white);
    }
    return bitmap;
}

QSize logicalSizeOf(const QImage& bitmap)
{
    const qreal ratio = bitmap.devicePixelRatio();
    if (ratio == 1)
        return bitmap.size();
    return QSize(logicalExtent(bitmap.width(), ratio), logicalExtent(bitmap.height(), ratio));
}

int wholeRatioOf(const QImage& bitmap)
{
    const qreal ratio = bitmap.devicePixelRatio();
    return ratio >= 1 && ratio == std::floor(ratio) && ratio <= 64 ? static_cast<int>(ratio) : 0;
}
