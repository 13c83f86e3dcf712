#pragma once

#include <QFont>
#include <QFontMetrics>

// The program's font as the window's bitmap measures it. The canvases that write texts as
// vectors give each text the box the window fills behind it, and the font its size there.
class SurfaceFont
{
public:
    SurfaceFont();

    const QFont& font() const { return font_; }
    const QFontMetrics& metrics() const { return metrics_; }
    // The font's size in the surface's logical pixels.
    double pixels() const;

private:
    QFont font_;
    QFontMetrics metrics_;
};
