// Pixels worked out by hand from the drawing's rules, for both canvases: the other pixel
// tests compare the two canvases, which share their pen and ellipse helpers, so a fault in a
// helper would pass those and must fail here.
//
// Qt fills an aliased shape with the pixels whose centres (x + 0.5, y + 0.5) it covers, and
// outlines an integer box with a one-pixel pen on the box's own pixels: the outline of the
// box from (x1, y1) to (x2, y2) runs through columns x1 and x2 and rows y1 and y2.
#include "raster/canvas_surfaces.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>

#include <functional>
#include <memory>

namespace {
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(116, 221, 83);

enum class Kind { fast, reference };

// A bitmap drawn by one canvas, read back once drawing is finished.
QImage drawnBy(Kind kind, QSize size, QRgb background, const std::function<void(Canvas&)>& ops)
{
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(background);
    if (kind == Kind::fast) {
        QtCanvas canvas(bitmap);
        ops(canvas);
    } else {
        QPainterCanvas canvas(bitmap);
        ops(canvas);
    }
    return bitmap;
}

class HandChecked : public ::testing::TestWithParam<Kind>
{
};

// A vertex at (50, 50): the circle of radius 10 in the box (40, 40)-(60, 60), its rim one
// black pixel wide, green inside.
TEST_P(HandChecked, vertexCircleHasItsRimOnTheBoxAndItsFillInside)
{
    const QImage image = drawnBy(GetParam(), QSize(100, 100), white, [](Canvas& c) {
        c.setBrushColor(TColor{116, 221, 83});
        c.ellipse(40, 40, 60, 60);
    });
    // Outside the box's pixels nothing changes.
    for (int i = 35; i <= 65; ++i) {
        for (QPoint p : {QPoint(i, 39), QPoint(i, 61), QPoint(39, i), QPoint(61, i)})
            EXPECT_EQ(image.pixel(p), white) << p.x() << "," << p.y();
    }
    // The middle rows and columns, where the rim is upright or level: one rim pixel at each
    // end of the box, fill between.
    for (int m = 48; m <= 52; ++m) {
        for (QPoint rim : {QPoint(40, m), QPoint(60, m), QPoint(m, 40), QPoint(m, 60)})
            EXPECT_EQ(image.pixel(rim), black) << rim.x() << "," << rim.y();
        for (int k = 41; k <= 59; ++k) {
            EXPECT_EQ(image.pixel(k, m), green) << k << "," << m;
            EXPECT_EQ(image.pixel(m, k), green) << m << "," << k;
        }
    }
    // The corners of the box lie outside the circle.
    for (QPoint corner : {QPoint(40, 40), QPoint(60, 40), QPoint(40, 60), QPoint(60, 60)})
        EXPECT_EQ(image.pixel(corner), white) << corner.x() << "," << corner.y();
    // Every row of the box: white outside, black at both ends of the disc, green between;
    // and the picture mirrors about the centre pixel's row and column.
    for (int y = 40; y <= 60; ++y) {
        int left = 40;
        while (image.pixel(left, y) == white)
            ++left;
        int right = 60;
        while (image.pixel(right, y) == white)
            --right;
        EXPECT_EQ(image.pixel(left, y), black) << y;
        EXPECT_EQ(image.pixel(right, y), black) << y;
        EXPECT_EQ(left + right, 100) << y;
        for (int x = 40; x <= 60; ++x) {
            EXPECT_EQ(image.pixel(x, y), image.pixel(100 - x, y)) << x << "," << y;
            EXPECT_EQ(image.pixel(x, y), image.pixel(y, x)) << x << "," << y;
            const int dx = 2 * x + 1 - 101; // twice the distance of the pixel's centre
            const int dy = 2 * y + 1 - 101;
            if (dx * dx + dy * dy <= 16 * 16) { // within 8 of the centre: well inside the rim
                EXPECT_EQ(image.pixel(x, y), green) << x << "," << y;
            }
        }
    }
}

// A selected vertex's edge: red, two pixels wide, from (20, 50) to (80, 50) and from (50, 60)
// to (70, 80). The band of rows 49 and 50 runs from column 20 to 79 between the ends, and a
// round end adds the disc of radius 1 around each end point: the pixels whose centres lie
// half a pixel beside it, that is columns 19 and 80, and at (70, 80) the pixels (69, 80) and
// (70, 80). Flat ends would leave all of them white.
TEST_P(HandChecked, twoPixelEdgeHasRoundEnds)
{
    const QImage image = drawnBy(GetParam(), QSize(100, 100), white, [](Canvas& c) {
        c.setPenColor(clRed);
        c.setPenWidth(2);
        c.moveTo(20, 50);
        c.lineTo(80, 50);
        c.moveTo(50, 60);
        c.lineTo(70, 80);
    });
    for (int y : {49, 50}) {
        for (int x = 19; x <= 80; ++x)
            EXPECT_EQ(image.pixel(x, y), red) << x << "," << y;
        EXPECT_EQ(image.pixel(18, y), white) << y;
        EXPECT_EQ(image.pixel(81, y), white) << y;
    }
    for (int x = 15; x <= 85; ++x) {
        EXPECT_EQ(image.pixel(x, 48), white) << x;
        EXPECT_EQ(image.pixel(x, 51), white) << x;
    }
    EXPECT_EQ(image.pixel(69, 80), red);
    EXPECT_EQ(image.pixel(70, 80), red);
    EXPECT_EQ(image.pixel(70, 81), white);
    EXPECT_EQ(image.pixel(71, 80), white);
}

// A text on a coloured surface: its box, the text's advance wide and the font's height tall,
// is filled with the brush first, so no pixel of the old surface is left inside it, and none
// outside it changes.
TEST_P(HandChecked, textBoxIsFilledWithTheBrushAndNothingBeyond)
{
    const QRgb blue = qRgb(0, 0, 200);
    const QRgb yellow = qRgb(250, 240, 0);
    const QImage image = drawnBy(GetParam(), QSize(120, 60), blue, [](Canvas& c) {
        c.setBrushColor(TColor{250, 240, 0});
        c.setFontColor(clBlack);
        c.textOut(30, 20, "Hg 42");
    });
    const QFontMetrics metrics(QGuiApplication::font());
    const QRect box(30, 20, metrics.horizontalAdvance(QStringLiteral("Hg 42")), metrics.height());
    ASSERT_GT(box.width(), 10);
    int inked = 0;
    for (int y = box.top() - 3; y <= box.bottom() + 3; ++y) {
        for (int x = box.left() - 3; x <= box.right() + 3; ++x) {
            const QRgb p = image.pixel(x, y);
            if (!box.contains(x, y)) {
                EXPECT_EQ(p, blue) << x << "," << y;
                continue;
            }
            // Ink is black blended over the yellow box: never any blue in it.
            EXPECT_EQ(qBlue(p), 0) << x << "," << y;
            inked += p != yellow ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20) << "the text itself is drawn";
    // The gap between "g" and "4" is a space: whole columns of plain brush there.
    int plainColumns = 0;
    for (int x = box.left(); x <= box.right(); ++x) {
        bool plain = true;
        for (int y = box.top(); y <= box.bottom(); ++y)
            plain = plain && image.pixel(x, y) == yellow;
        plainColumns += plain ? 1 : 0;
    }
    EXPECT_GE(plainColumns, 2);
}

INSTANTIATE_TEST_SUITE_P(Canvases, HandChecked, ::testing::Values(Kind::fast, Kind::reference),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             return param.param == Kind::fast ? "fast" : "reference";
                         });
} // namespace
