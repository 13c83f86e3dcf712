#pragma once

// Two bitmaps drawn with the same canvas operations, one by the plain QPainter canvas and
// one by the program's fast canvas, and how their pixels compare.

#include "qtplatform/raster/qt_canvas.h"
#include "qtplatform/raster/reference/qpainter_canvas.h"
#include "qtplatform/raster/surface_bitmap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

inline constexpr QSize defaultSurface(706, 493);
inline constexpr QSize maximisedSurface(1821, 1080);

// The device pixel ratios the surfaces are drawn at: none, a fractional desktop scale and a
// doubled one.
inline constexpr qreal surfaceRatios[] = {1.0, 1.5, 2.0};

// "1", "1_5", "2": for the names of parameterised tests.
inline std::string ratioName(qreal ratio)
{
    std::string name = QString::number(ratio).toStdString();
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// A white bitmap of this logical size at this device pixel ratio.
inline QImage whiteBitmap(QSize size, qreal ratio = 1)
{
    return makeSurfaceBitmap(size, ratio);
}

// How many pixels differ, and where and how the first one does.
inline ::testing::AssertionResult samePixels(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ";
    long differing = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        // Most rows are equal, and most tests compare thousands of bitmaps.
        if (std::memcmp(e, a, expected.width() * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < expected.width(); ++x) {
            if (e[x] == a[x])
                continue;
            if (differing++ == 0) {
                first = QStringLiteral("first at (%1, %2): QPainter %3, fast %4")
                            .arg(x)
                            .arg(y)
                            .arg(e[x], 8, 16, QLatin1Char('0'))
                            .arg(a[x], 8, 16, QLatin1Char('0'));
            }
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, " << first.toStdString();
}

// Two bitmaps of one size: one drawn by the reference QPainter canvas, one by the fast
// canvas, with the same operations.
class TwoSurfaces
{
public:
    explicit TwoSurfaces(QSize size, qreal ratio = 1, CanvasCacheLimits limits = {})
        : referenceBitmap_(whiteBitmap(size, ratio)), fastBitmap_(whiteBitmap(size, ratio)),
          reference(referenceBitmap_), fast(fastBitmap_, {}, limits)
    {
    }

    void draw(const std::function<void(Canvas&)>& operations)
    {
        operations(reference);
        operations(fast);
    }

    ::testing::AssertionResult same()
    {
        reference.finishPainting();
        fast.finishPainting();
        return samePixels(referenceBitmap_, fastBitmap_);
    }

    void clear()
    {
        reference.finishPainting();
        fast.finishPainting();
        referenceBitmap_.fill(Qt::white);
        fastBitmap_.fill(Qt::white);
    }

    // Both bitmaps replaced by white ones of another size or ratio, as the window replaces its
    // surface's bitmap; the canvases stay.
    void replaceBitmaps(QSize size, qreal ratio)
    {
        reference.finishPainting();
        fast.finishPainting();
        referenceBitmap_ = whiteBitmap(size, ratio);
        fastBitmap_ = whiteBitmap(size, ratio);
    }

    QSize size() const { return logicalSizeOf(referenceBitmap_); }

private:
    QImage referenceBitmap_;
    QImage fastBitmap_;

public:
    QPainterCanvas reference;
    QtCanvas fast;
};
