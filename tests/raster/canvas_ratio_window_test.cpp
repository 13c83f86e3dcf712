// The main window's surface when the window comes to a screen of another device pixel
// ratio: it is drawn again at once, at the new ratio, as a resize draws it, and the mouse
// keeps speaking logical pixels.
#include "raster/canvas_surfaces.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QEvent>

namespace {
class SurfaceRatioTest : public WindowTest
{
protected:
    // The graph drawn by the plain QPainter canvas on a bitmap of the surface's size.
    QImage drawnByQPainter(qreal ratio) const
    {
        QImage expected = whiteBitmap(form->Image1->size(), ratio);
        QPainterCanvas reference(expected);
        Canvas* surface = form->Graf->Platno;
        form->Graf->Platno = &reference;
        form->Graf->Kresli();
        reference.finishPainting();
        form->Graf->Platno = surface;
        return expected;
    }
};

TEST_F(SurfaceRatioTest, anotherRatioRedrawsTheGraphAtItAndClicksStayLogical)
{
    useGraph({{"A", 100, 100}, {"B", 300, 200}, {"C", 500, 100}, {"D", 650, 450}});
    form->Graf->PridajHranu(vertex(1), vertex(2), 7);
    form->Graf->PridajHranu(vertex(2), vertex(3), 3);
    form->Graf->Kresli();

    form->Image1->setBitmapDevicePixelRatio(2.0);
    const QImage& bitmap = form->Image1->bitmap();
    EXPECT_EQ(bitmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(bitmap.size(), form->Image1->size() * 2);
    EXPECT_TRUE(samePixels(drawnByQPainter(2.0), form->Image1->bitmap()));

    // B's centre in logical pixels, where the device pixel is (600, 400).
    click(Qt::LeftButton, QPoint(300, 200));
    EXPECT_EQ(form->Graf->Oznaceny, vertex(2));
    EXPECT_TRUE(samePixels(drawnByQPainter(2.0), form->Image1->bitmap())) << "selected";

    // Back on a screen of the window's own ratio, as Qt tells a window that changed screens.
    QEvent screenChanged(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(form->Image1, &screenChanged);
    EXPECT_EQ(form->Image1->bitmap().devicePixelRatio(), form->Image1->devicePixelRatioF());
    EXPECT_TRUE(
        samePixels(drawnByQPainter(form->Image1->devicePixelRatioF()), form->Image1->bitmap()));
}

TEST_F(SurfaceRatioTest, anotherRatioBeforeAnyGraphLeavesTheSurfaceWhite)
{
    form->Image1->setBitmapDevicePixelRatio(1.5);
    EXPECT_EQ(form->Image1->bitmap().devicePixelRatio(), 1.5);
    EXPECT_TRUE(allWhite(form->Image1->bitmap()));
    EXPECT_EQ(form->Graf, nullptr);
}
} // namespace
