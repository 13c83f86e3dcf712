/*
 * Drives the drawing surface with mouse events and the name box with key events, then reads the
 * result from the graph, the rename controls and single pixels. A left press selects a vertex, or
 * toggles an edge from the selected vertex to another one; a right press clears the selection. Two
 * pieces of state in the graph carry an action from one event to the next: Oznaceny, the selected
 * vertex, and Tahanie, the drag flag. They end separately, so many tests check one after the other
 * has changed. A surface marked beforehand tells whether an action redrew the picture.
 */
#include "support/window_fixture.h"

#include <QTest>

namespace {
// The two colours tell an unselected vertex from the selected one when its centre pixel is read.
const QColor green(116, 221, 83);
const QColor lightRed(238, 120, 100);

// A at (100, 100), B at (300, 200), C at (500, 100); nothing selected, no edges.
class MouseKeyboardTest : public WindowTest
{
protected:
    // These points repeat the places of A and B given in SetUp and have to change together with
    // them.
    const QPoint a{100, 100};
    const QPoint b{300, 200};
    const QPoint empty{400, 400};

    void SetUp() override { useGraph({{"A", 100, 100}, {"B", 300, 200}, {"C", 500, 100}}); }

    void selectA()
    {
        // A failing ASSERT leaves just this helper, and the calling test goes on.
        click(Qt::LeftButton, a);
        ASSERT_EQ(form->Graf->Oznaceny, vertex(1));
    }

    int edgesFromA() const
    {
        int n = 0;
        // Follows the linked list of outgoing edges from Hrany through Dalsia until the null at
        // its end; a vertex without edges gives 0.
        for (THrana* e = Ako<THrana>(vertex(1)->Hrany); e; e = Ako<THrana>(e->Dalsia))
            ++n;
        return n;
    }
};

TEST_F(MouseKeyboardTest, leftPressSelectsAndShowsTheRenameControlsWithItsName)
{
    press(Qt::LeftButton, a + QPoint(7, 7)); // 7² + 7² = 98: within reach
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1));
    EXPECT_TRUE(form->Graf->Tahanie);
    EXPECT_TRUE(renameControlsShown());
    EXPECT_EQ(form->EditNazov->text(), QStringLiteral("A"));
    EXPECT_EQ(pixel(a.x(), a.y()), lightRed);

    // Releasing ends the drag but keeps the selection, which is what lets a later press add an
    // edge.
    release(Qt::LeftButton, a);
    EXPECT_FALSE(form->Graf->Tahanie);
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1));
}

TEST_F(MouseKeyboardTest, dragMovesTheVertexAlsoOffTheSurface)
{
    press(Qt::LeftButton, a);
    moveTo(QPoint(150, 160));
    EXPECT_EQ(QPoint(vertex(1)->X, vertex(1)->Y), QPoint(150, 160));
    EXPECT_EQ(pixel(150, 160), lightRed);
    EXPECT_EQ(pixel(a.x(), a.y()), QColor(Qt::white));

    // Negative coordinates are stored as they come, with no clamping to the surface.
    moveTo(QPoint(-20, -30));
    EXPECT_EQ(QPoint(vertex(1)->X, vertex(1)->Y), QPoint(-20, -30));
    release(Qt::LeftButton, QPoint(-20, -30));
    EXPECT_EQ(QPoint(vertex(1)->X, vertex(1)->Y), QPoint(-20, -30)) << "nothing moves it back";

    // A move after the release must be ignored, although the vertex is still selected.
    moveTo(QPoint(200, 300));
    EXPECT_EQ(QPoint(vertex(1)->X, vertex(1)->Y), QPoint(-20, -30));
}

TEST_F(MouseKeyboardTest, releaseOfAnyButtonEndsTheDragWhileLeftStaysDown)
{
    press(Qt::LeftButton, a);
    // Left is still held when the middle button goes up, so the move that follows shows that the
    // drag depends on the flag and not on the buttons.
    press(Qt::MiddleButton, a);
    release(Qt::MiddleButton, a);
    EXPECT_FALSE(form->Graf->Tahanie);
    moveTo(QPoint(150, 160));
    EXPECT_EQ(QPoint(vertex(1)->X, vertex(1)->Y), a);
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1));
}

TEST_F(MouseKeyboardTest, pressOnAnotherVertexAddsTheEdgeThenRemovesIt)
{
    selectA();
    // Text that differs from the vertex's name, so that the refill by the next press can be seen.
    form->EditNazov->setText(QStringLiteral("nepoužité"));
    click(Qt::LeftButton, b);
    ASSERT_EQ(edgesFromA(), 1);
    const THrana* edge = Ako<THrana>(vertex(1)->Hrany);
    EXPECT_EQ(edge->Ciel, vertex(2));
    // The value is random, so just its range can be checked.
    EXPECT_GE(edge->Ohodnotenie, 1);
    EXPECT_LE(edge->Ohodnotenie, 9);
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1));
    EXPECT_EQ(form->EditNazov->text(), QStringLiteral("A")) << "every left press refills";

    click(Qt::LeftButton, b);
    EXPECT_EQ(edgesFromA(), 0);
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1));
}

TEST_F(MouseKeyboardTest, secondPressOfADoubleClickIsAPressToo)
{
    selectA();
    click(Qt::LeftButton, b);
    ASSERT_EQ(edgesFromA(), 1);
    // Qt reports the second press as a double-click event, not a press. The edge made before must
    // vanish, so that event has to toggle it once.
    QTest::mouseDClick(form->Image1, Qt::LeftButton, {}, b);
    release(Qt::LeftButton, b);
    EXPECT_EQ(edgesFromA(), 0);
}

TEST_F(MouseKeyboardTest, rightPressClearsSelectionHidesAndEmptiesTheNameBox)
{
    selectA();
    click(Qt::RightButton, empty);
    EXPECT_EQ(form->Graf->Oznaceny, nullptr);
    EXPECT_TRUE(renameControlsHidden());
    EXPECT_TRUE(form->EditNazov->text().isEmpty());
    EXPECT_EQ(pixel(a.x(), a.y()), green);
}

TEST_F(MouseKeyboardTest, rightPressWhileLeftIsHeldRunsBothBranches)
{
    press(Qt::LeftButton, a);
    ASSERT_TRUE(form->Graf->Tahanie);
    press(Qt::RightButton, b); // the left branch first adds A -> B, then all is cleared
    EXPECT_EQ(edgesFromA(), 1);
    EXPECT_EQ(form->Graf->Oznaceny, nullptr);
    EXPECT_TRUE(renameControlsHidden());
    EXPECT_TRUE(form->EditNazov->text().isEmpty());
    EXPECT_TRUE(form->Graf->Tahanie) << "the drag flag waits for a release";

    moveTo(QPoint(150, 160));
    // The drag flag is still set while Oznaceny is null, so the move handler has to cope with that
    // pair.
    EXPECT_EQ(QPoint(vertex(1)->X, vertex(1)->Y), a) << "nothing selected, nothing moves";
    release(Qt::RightButton, b);
    release(Qt::LeftButton, b);
    EXPECT_FALSE(form->Graf->Tahanie);
}

TEST_F(MouseKeyboardTest, leftPressOnEmptyGroundLeavesTheControls)
{
    // With nothing selected the press changes nothing; the second half repeats it with A selected,
    // where the name box is refilled and the typed text is lost.
    click(Qt::LeftButton, empty);
    EXPECT_EQ(form->Graf->Oznaceny, nullptr);
    EXPECT_TRUE(renameControlsHidden());

    selectA();
    form->EditNazov->setText(QStringLiteral("rozpísané"));
    // Marked after the selection, which redraws, so that the mark can be lost just through the
    // click being tested.
    markSurface();
    click(Qt::LeftButton, empty);
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1));
    EXPECT_TRUE(renameControlsShown());
    EXPECT_EQ(form->EditNazov->text(), QStringLiteral("A"));
    EXPECT_TRUE(surfaceMarked()) << "a press on empty ground does not redraw";
}

TEST_F(MouseKeyboardTest, releaseDoesNotRedraw)
{
    press(Qt::LeftButton, a);
    markSurface();
    release(Qt::LeftButton, a);
    EXPECT_TRUE(surfaceMarked());
}

TEST_F(MouseKeyboardTest, enterReleasedInTheNameBoxRenames)
{
    selectA();
    form->EditNazov->clear();
    QTest::keyClicks(form->EditNazov, QStringLiteral("Novy 2"));
    EXPECT_EQ(vertex(1)->Nazov, "A") << "typing alone renames nothing";
    markSurface();
    QTest::keyClick(form->EditNazov, Qt::Key_Return);
    EXPECT_EQ(vertex(1)->Nazov, "Novy 2");
    EXPECT_FALSE(surfaceMarked());
    EXPECT_EQ(form->EditNazov->text(), QStringLiteral("Novy 2"));

    form->EditNazov->setText(QStringLiteral("Z klávesnice"));
    // The keypad key arrives with its own code and modifier, and the name holds an accented letter
    // that must survive the conversion into Nazov.
    QTest::keyClick(form->EditNazov, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(vertex(1)->Nazov, "Z klávesnice");
}

TEST_F(MouseKeyboardTest, enterOnlyActsWhenReleased)
{
    selectA();
    form->EditNazov->setText(QStringLiteral("X"));
    // Press and release are sent apart here, because keyClick would hide which of the two renames.
    QTest::keyPress(form->EditNazov, Qt::Key_Return);
    EXPECT_EQ(vertex(1)->Nazov, "A");
    QTest::keyRelease(form->EditNazov, Qt::Key_Return);
    EXPECT_EQ(vertex(1)->Nazov, "X");
}

TEST_F(MouseKeyboardTest, enterWithAnEmptyNameBoxChangesNothing)
{
    selectA();
    form->EditNazov->clear();
    // The mark shows that the empty name is turned down before any redraw, not drawn again with
    // the old name.
    markSurface();
    QTest::keyClick(form->EditNazov, Qt::Key_Return);
    EXPECT_EQ(vertex(1)->Nazov, "A");
    EXPECT_TRUE(surfaceMarked());
}

TEST_F(WindowTest, aFarVertexDoesNotKeepAPressFromSelectingAnother)
{
    // The distance from the click is about 1,600,000,100 on each axis. That still fits an int, but
    // its square, about 2.56e18, needs 64 bits, and the sum of both squares, about 5.12e18, still
    // fits there.
    useGraph({{"daleko", -1'600'000'000, -1'600'000'000}, {"A", 100, 100}});
    click(Qt::LeftButton, QPoint(100, 100));
    EXPECT_EQ(form->Graf->Oznaceny, vertex(2));
    EXPECT_EQ(pixel(100, 100), lightRed);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
}

// Before the first graph.
class MouseBeforeGraphTest : public WindowTest
{
};

TEST_F(MouseBeforeGraphTest, leftButtonDoesNothing)
{
    press(Qt::LeftButton, QPoint(100, 100));
    moveTo(QPoint(120, 130));
    release(Qt::LeftButton, QPoint(120, 130));
    // A middle click is included as well, since it must also cope with a missing graph.
    click(Qt::MiddleButton, QPoint(10, 10));
    EXPECT_EQ(form->Graf, nullptr);
    EXPECT_TRUE(renameControlsHidden());
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(MouseBeforeGraphTest, rightPressEmptiesAndHidesTheRenameControls)
{
    form->EditNazov->setText(QStringLiteral("zvyšok"));
    // Shown by hand, because without a graph there is no vertex whose selection would bring these
    // controls up.
    form->EditNazov->show();
    form->ButtonNazov->show();
    form->LabelNazov->show();
    click(Qt::RightButton, QPoint(100, 100));
    EXPECT_EQ(form->Graf, nullptr);
    EXPECT_TRUE(renameControlsHidden());
    EXPECT_TRUE(form->EditNazov->text().isEmpty());
}
} // namespace
