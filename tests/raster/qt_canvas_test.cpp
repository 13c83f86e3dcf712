// What a graph drawn by the window looks like on the real surface, pixel by pixel where the
// rasterisation does not matter.
#include "support/window_fixture.h"

#include <QTest>

namespace {
const QColor green(116, 221, 83);
const QColor lightRed(238, 120, 100);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

class WindowCanvasTest : public WindowTest
{
protected:
    // How many pixels of `colour` the column x holds between rows y1 and y2 inclusive.
    int countInColumn(int x, int y1, int y2, const QColor& colour) const
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            n += pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    bool anyNear(QPoint p, const QColor& colour) const
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (pixel(p.x() + dx, p.y() + dy) == colour)
                    return true;
            }
        }
        return false;
    }

    bool anyDark(QRect r) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (qGray(pixel(x, y).rgb()) < 128)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(WindowCanvasTest, vertexIsAGreenDiscWithABlackRim)
{
    useGraph({{"A", 100, 100}});
    EXPECT_EQ(pixel(100, 100), green);
    EXPECT_EQ(pixel(95, 105), green);
    // The rim crosses the row of the centre about 10 pixels to each side.
    bool leftRim = false;
    bool rightRim = false;
    for (int d = 8; d <= 11; ++d) {
        leftRim = leftRim || pixel(100 - d, 100) == black;
        rightRim = rightRim || pixel(100 + d, 100) == black;
    }
    EXPECT_TRUE(leftRim);
    EXPECT_TRUE(rightRim);
    EXPECT_EQ(pixel(100, 113), QColor(Qt::white)) << "nothing drawn beyond the circle";
}

TEST_F(WindowCanvasTest, pressedVertexTurnsLightRed)
{
    useGraph({{"A", 100, 100}, {"B", 200, 100}});
    click(Qt::LeftButton, QPoint(102, 98));
    EXPECT_EQ(pixel(100, 100), lightRed);
    EXPECT_EQ(pixel(200, 100), green);
}

TEST_F(WindowCanvasTest, edgeIsAOnePixelBlackLineWithAnArrowHead)
{
    useGraph({{"A", 100, 100}, {"B", 300, 100}});
    form->Graf->PridajHranu(vertex(1), vertex(2), 5);
    form->Graf->Kresli();
    // Between the circles and short of the weight written at two thirds.
    for (int x : {120, 150, 180, 210}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixel(x, 100), black);
        EXPECT_EQ(countInColumn(x, 95, 105, black), 1);
    }
    // Strokes from the tip (290, 100) back to (281, 105) and (281, 95).
    EXPECT_TRUE(anyNear(QPoint(281, 105), black));
    EXPECT_TRUE(anyNear(QPoint(281, 95), black));
}

TEST_F(WindowCanvasTest, outgoingEdgesOfTheSelectedVertexAreRedAndTwoPixelsWide)
{
    useGraph({{"A", 100, 100}, {"B", 300, 100}, {"C", 100, 300}});
    form->Graf->PridajHranu(vertex(1), vertex(2), 5); // A -> B, outgoing
    form->Graf->PridajHranu(vertex(3), vertex(1), 7); // C -> A, incoming
    click(Qt::LeftButton, QPoint(100, 100));
    ASSERT_EQ(form->Graf->Oznaceny, vertex(1));

    for (int x : {120, 150, 180, 210}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixel(x, 100), red);
        EXPECT_EQ(countInColumn(x, 95, 105, red), 2);
        EXPECT_EQ(countInColumn(x, 95, 105, black), 0);
    }
    EXPECT_EQ(pixel(100, 150), black) << "the incoming edge stays black";
    EXPECT_EQ(pixel(100, 100), lightRed);
}

TEST_F(WindowCanvasTest, namesAreWrittenAboveTheirVerticesUnlessHidden)
{
    const QRect nameBox(65, 74, 20, 12); // from (X - 35, Y - 26)
    useGraph({{"W", 100, 100}});
    EXPECT_TRUE(anyDark(nameBox));

    form->Graf->ZobrazNazvy = false;
    form->Graf->Kresli();
    EXPECT_FALSE(anyDark(nameBox));
    EXPECT_EQ(pixel(100, 100), green);
}
} // namespace
