// The image control's canvas: it draws into the bitmap of the moment, and the control
// repaints once for a burst of drawing without missing a change.
#include "raster/canvas_surfaces.h"
#include "support/graph_scenes.h"

#include "qtplatform/image_control.h"
#include "support/paint_counter.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>

#include <cmath>

namespace {
TEST(ImageControlCanvas, drawsIntoTheNewBitmapAfterAResize)
{
    ImageControl control;
    control.resize(defaultSurface);
    Canvas& canvas = control.canvas();
    std::unique_ptr<TGraf> graf = randomGraph(&canvas, 40, 21);
    graf->Kresli();

    for (QSize size : {QSize(900, 640), QSize(300, 200), QSize(1, 1), maximisedSurface}) {
        control.setBitmapWidth(size.width());
        control.setBitmapHeight(size.height());
        ASSERT_EQ(&control.canvas(), &canvas) << "the canvas keeps its identity";
        graf->Kresli();

        QImage expected = whiteBitmap(size);
        QPainterCanvas reference(expected);
        graf->Platno = &reference;
        graf->Kresli();
        reference.finishPainting();
        graf->Platno = &canvas;
        EXPECT_TRUE(samePixels(expected, control.bitmap())) << size.width() << "x" << size.height();
    }
}

// The bitmap at another device pixel ratio: the same canvas, the same logical size, the
// pixels of a QPainter drawing at that ratio, and the owner asked to redraw once per change.
TEST(ImageControlCanvas, drawsAtTheRatioItIsGivenInLogicalPixels)
{
    ImageControl control;
    control.resize(defaultSurface);
    Canvas& canvas = control.canvas();
    std::unique_ptr<TGraf> graf = randomGraph(&canvas, 40, 22);
    graf->Oznaceny = graf->DajVrchol(5);
    int redraws = 0;
    control.onDevicePixelRatioChange = [&] {
        ++redraws;
        graf->Kresli();
    };

    for (qreal ratio : {2.0, 1.5, 3.0, 1.0}) {
        control.setBitmapDevicePixelRatio(ratio);
        ASSERT_EQ(&control.canvas(), &canvas);
        EXPECT_EQ(canvas.width(), defaultSurface.width());
        EXPECT_EQ(canvas.height(), defaultSurface.height());
        EXPECT_EQ(control.bitmap().devicePixelRatio(), ratio);
        EXPECT_EQ(control.bitmap().width(), std::ceil(defaultSurface.width() * ratio));
        EXPECT_EQ(control.bitmap().height(), std::ceil(defaultSurface.height() * ratio));

        QImage expected = whiteBitmap(defaultSurface, ratio);
        QPainterCanvas reference(expected);
        graf->Platno = &reference;
        graf->Kresli();
        reference.finishPainting();
        graf->Platno = &canvas;
        EXPECT_TRUE(samePixels(expected, control.bitmap())) << "ratio " << ratio;
    }
    EXPECT_EQ(redraws, 4);
    control.setBitmapDevicePixelRatio(1.0);
    EXPECT_EQ(redraws, 4) << "the ratio it has already";

    // Resizing keeps the ratio.
    control.setBitmapDevicePixelRatio(2.0);
    control.setBitmapWidth(300);
    control.setBitmapHeight(201);
    EXPECT_EQ(control.bitmap().size(), QSize(600, 402));
    EXPECT_EQ(control.bitmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(canvas.width(), 300);
    EXPECT_EQ(canvas.height(), 201);
}

TEST(ImageControlCanvas, emptyBitmapDrawsNothingAndRecovers)
{
    ImageControl control;
    control.resize(defaultSurface);
    Canvas& canvas = control.canvas();
    control.setBitmapWidth(0);
    canvas.fillRect(0, 0, 100, 100);
    canvas.moveTo(0, 0);
    canvas.lineTo(50, 50);
    canvas.textOut(0, 0, "7");
    canvas.ellipse(0, 0, 20, 20);
    EXPECT_TRUE(control.bitmap().isNull());

    control.setBitmapWidth(50);
    control.setBitmapHeight(40);
    canvas.setBrushColor(clRed);
    canvas.fillRect(0, 0, 100, 100);
    EXPECT_EQ(control.bitmap().pixel(49, 39), QColor(Qt::red).rgb());
}
class ImageControlRepaint : public ::testing::Test
{
protected:
    ImageControlRepaint()
    {
        control.resize(200, 120);
        control.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
        control.installEventFilter(&counter);
        QTest::qWait(20); // the first paint of the shown control
        counter.paints = 0;
    }

    // Runs the event loop until a paint event arrived, or a second has passed.
    bool waitForPaint()
    {
        const int before = counter.paints;
        return QTest::qWaitFor([&] { return counter.paints > before; }, 1000);
    }

    void drawBurst(TColor colour)
    {
        Canvas& canvas = control.canvas();
        canvas.setPenColor(colour);
        for (int i = 0; i < 1000; ++i) {
            canvas.moveTo(i % 200, 0);
            canvas.lineTo(199 - i % 200, 119);
        }
    }

    ImageControl control;
    PaintCounter counter;
};

TEST_F(ImageControlRepaint, aBurstOfDrawingIsShownByFewRepaints)
{
    drawBurst(clRed);
    ASSERT_TRUE(waitForPaint());
    QTest::qWait(50);
    EXPECT_LE(counter.paints, 2);
    // What the control shows is the bitmap as drawn.
    EXPECT_EQ(control.grab().toImage().convertToFormat(QImage::Format_RGB32), control.bitmap());
}

TEST_F(ImageControlRepaint, everyChangeAfterARepaintIsShownAgain)
{
    for (int round = 0; round < 5; ++round) {
        drawBurst(round % 2 ? clRed : clBlack);
        EXPECT_TRUE(waitForPaint()) << "round " << round;
    }
    // A single operation too.
    control.canvas().fillRect(0, 0, 10, 10);
    EXPECT_TRUE(waitForPaint());
}

TEST_F(ImageControlRepaint, changesWhileHiddenAreShownWhenShownAgain)
{
    control.hide();
    drawBurst(clRed);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    EXPECT_TRUE(waitForPaint());
    // And the control keeps repainting after that.
    drawBurst(clBlack);
    EXPECT_TRUE(waitForPaint());
}

TEST_F(ImageControlRepaint, aResizedBitmapIsShown)
{
    control.setBitmapWidth(150);
    EXPECT_TRUE(waitForPaint());
    control.setBitmapHeight(90);
    EXPECT_TRUE(waitForPaint());
}
} // namespace
