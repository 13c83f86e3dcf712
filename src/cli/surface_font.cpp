#include "cli/surface_font.h"

#include <QApplication>
#include <QImage>

namespace {
// Texts are measured on a bitmap, whose resolution the window's surface has.
QFontMetrics bitmapMetrics(const QFont& font)
{
    const QImage bitmap(1, 1, QImage::Format_RGB32);
    return QFontMetrics(font, &bitmap);
}
} // namespace

SurfaceFont::SurfaceFont() : font_(QApplication::font()), metrics_(bitmapMetrics(font_)) {}

double SurfaceFont::pixels() const
{
    return font_.pointSizeF() > 0 ? font_.pointSizeF() * metrics_.fontDpi() / 72
                                  : font_.pixelSize();
}
