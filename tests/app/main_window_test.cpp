/*
 * Checks the main window's design: caption, control places, anchoring on resize, tab order,
 * keyboard clicks, focus frame and smallest size. MainWindowTest adds a table of the right-hand
 * column to the shared WindowTest fixture, and several tests loop over that table instead of
 * naming controls one by one. The table gives places for the designed client size of 805 x 493
 * together with the edge distances that must survive a resize. Tests about the drawing read the
 * surface back as an image after changing the window. Those that need keyboard focus first
 * activate the window and wait for it.
 */
#include "support/window_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {
// A control of the column: its designed place and what anchoring must keep. Top-anchored
// controls have keepsBottom -1.
struct Placement
{
    QWidget* control;
    // Compared with the exact class name from the meta-object, so a subclass with its own Q_OBJECT
    // would not match.
    const char* kind;
    QString text;
    QRect designed;
    // Distance from the control's right edge to the client's right edge: for ButtonGeneruj, 805 -
    // (717 + 80) = 8.
    int keepsRight;
    // The same towards the bottom edge: for ButtonZavriet, 493 - (459 + 25) = 9, and for Button3,
    // 493 - (428 + 25) = 40.
    int keepsBottom;
    bool shownAtStart;
};

QString textOf(QWidget* w)
{
    // The three classes share no common text accessor, so each is tried in turn; another kind of
    // widget, or a null pointer, gives an empty string.
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

class MainWindowTest : public WindowTest
{
protected:
    // Built anew on each call because the entries point at controls of the current form. A changed
    // place needs its edge distances changed too, since the resize test uses both.
    std::vector<Placement> column() const
    {
        TForm1& f = *form;
        return {
            {f.ButtonGeneruj, "QPushButton", "Generuj graf", {717, 152, 80, 25}, 8, -1, true},
            {f.ButtonZavriet, "QPushButton", "Zavrieť", {717, 459, 80, 25}, 8, 9, true},
            {f.EditVrcholy, "QLineEdit", "6", {717, 128, 80, 21}, 8, -1, true},
            {f.EditNazov, "QLineEdit", "", {719, 304, 80, 21}, 6, -1, false},
            {f.ButtonNazov, "QPushButton", "Zmeň názov", {718, 328, 80, 25}, 7, -1, false},
            {f.ButtonNacitaj, "QPushButton", "Načítaj graf", {717, 8, 80, 25}, 8, -1, true},
            {f.ButtonUloz, "QPushButton", "Ulož graf", {717, 40, 80, 25}, 8, -1, true},
            {f.LabelPocet, "QLabel", "Počet vrcholov:", {718, 112, 76, 14}, 11, -1, true},
            {f.LabelNazov, "QLabel", "Názov vrchola:", {719, 288, 73, 14}, 13, -1, false},
            {f.Button3, "QPushButton", "Nápoveda", {717, 428, 80, 25}, 8, 40, true},
            {f.ButtonZmaz, "QPushButton", "Zmaž graf", {717, 72, 80, 25}, 8, -1, true},
            {f.ButtonBezHran, "QPushButton", "Bez hrán", {717, 184, 80, 25}, 8, -1, true},
            {f.Button1, "QPushButton", "Pridaj vrchol", {718, 248, 80, 25}, 7, -1, true},
            {f.Button_stvorec, "QPushButton", "Štvorec", {718, 216, 79, 25}, 8, -1, true},
        };
    }
};

TEST_F(MainWindowTest, startsWithCaptionSizeAndPlaceAsDesigned)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("RHK31 - Grafy"));
    EXPECT_EQ(form->size(), QSize(805, 493));
    // The client area is centred on the screen. A window wider than the screen (the
    // off-screen platform's is 800 pixels wide) is pushed back onto it by the platform.
    const QRect screen = form->screen()->availableGeometry();
    // At 805 pixels the window is wider than an 800 pixel screen, so there the horizontal check is
    // skipped while the vertical one may still run.
    if (form->frameGeometry().width() <= screen.width()) {
        EXPECT_NEAR(form->geometry().center().x(), screen.center().x(), 1);
    }
    if (form->frameGeometry().height() <= screen.height()) {
        EXPECT_NEAR(form->geometry().center().y(), screen.center().y(), 1);
    }
}

TEST_F(MainWindowTest, everyControlHasItsKindPlaceTextAndVisibility)
{
    for (const Placement& p : column()) {
        SCOPED_TRACE(p.text.toStdString() + " / " + p.control->metaObject()->className());
        EXPECT_STREQ(p.control->metaObject()->className(), p.kind);
        EXPECT_EQ(p.control->parentWidget(), form.get());
        EXPECT_EQ(p.control->geometry(), p.designed);
        EXPECT_EQ(textOf(p.control), p.text);
        // isVisible also depends on the parents being shown, so the form has to be on screen for
        // the true entries to hold.
        EXPECT_EQ(p.control->isVisible(), p.shownAtStart);
    }
    EXPECT_STREQ(form->Image1->metaObject()->className(), "ImageControl");
    // The surface ends at x = 706, which leaves 805 - 706 = 99 pixels for the column at the
    // designed width.
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, 706, 493));
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_EQ(form->EditVrcholy->maxLength(), 2);
    EXPECT_EQ(form->EditNazov->maxLength(), 255);
}

TEST_F(MainWindowTest, everyCaptionFitsItsDesignedSize)
{
    for (const Placement& p : column()) {
        SCOPED_TRACE(p.text.toStdString());
        const int textWidth = p.control->fontMetrics().horizontalAdvance(p.text);
        int room = p.designed.width();
        if (qobject_cast<QPushButton*>(p.control) != nullptr) {
            const QStyle* style = p.control->style();
            // A button loses its margin and frame on both sides before the caption gets any space;
            // labels and the edit boxes are measured against their full width.
            room -= 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) +
                         style->pixelMetric(QStyle::PM_DefaultFrameWidth));
        }
        EXPECT_LE(textWidth, room);
        EXPECT_LE(p.control->fontMetrics().height(), p.designed.height());
    }
}

TEST_F(MainWindowTest, countBoxTakesAtMostTwoCharacters)
{
    typeCount(QStringLiteral("123"));
    EXPECT_EQ(form->EditVrcholy->text(), QStringLiteral("12"));
}

TEST_F(MainWindowTest, surfaceStartsWhiteAtTheSizeOfImage1)
{
    // No graph exists until one is made, so the white surface is not the result of drawing an
    // empty graph.
    EXPECT_EQ(form->Graf, nullptr);
    const QImage surface = picture();
    EXPECT_EQ(surface.size(), QSize(706, 493));
    EXPECT_TRUE(allWhite(surface));
}

TEST_F(MainWindowTest, tabMovesFocusInTheDesignedOrder)
{
    // The rename controls take part in the order once they are shown.
    form->EditNazov->show();
    form->ButtonNazov->show();
    form->LabelNazov->show();
    QApplication::setActiveWindow(form.get());
    // Qt reports a focus widget just for the active window, so the focus checks below would fail
    // if they ran before activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ButtonGeneruj->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->ButtonGeneruj);

    // Starts with the control after ButtonGeneruj and ends with ButtonGeneruj itself, so twelve
    // presses also prove that the order closes into a ring.
    const std::vector<QWidget*> order = {
        form->ButtonZavriet, form->EditVrcholy, form->EditNazov,      form->ButtonNazov,
        form->ButtonNacitaj, form->ButtonUloz,  form->Button3,        form->ButtonZmaz,
        form->ButtonBezHran, form->Button1,     form->Button_stvorec, form->ButtonGeneruj};
    for (QWidget* expected : order) {
        // Each press goes to whichever control has the focus now, so one wrong step shifts the
        // later ones as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << "expected " << textOf(expected).toStdString() << ", got "
            << textOf(QApplication::focusWidget()).toStdString();
    }
    EXPECT_EQ(form->LabelPocet->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form->LabelNazov->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form->Image1->focusPolicy(), Qt::NoFocus);
}

struct ClientSize
{
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClientSize; without it a failing parameter is printed as raw bytes.
void PrintTo(const ClientSize& s, std::ostream* os)
{
    *os << s.width << 'x' << s.height;
}

// MainWindowTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class MainWindowResizeTest : public MainWindowTest, public ::testing::WithParamInterface<ClientSize>
{
};

TEST_P(MainWindowResizeTest, columnKeepsItsDistancesToTheEdgesAndTheSurfaceFollows)
{
    const QSize client(GetParam().width, GetParam().height);
    form->resize(client);
    // Fails early if a minimum size has clamped the request, since the distances below are worked
    // out from the requested size.
    ASSERT_EQ(form->size(), client);

    for (const Placement& p : column()) {
        SCOPED_TRACE(p.text.toStdString());
        const QRect g = p.control->geometry();
        EXPECT_EQ(g.size(), p.designed.size());
        // At a width of 1000, ButtonGeneruj must move to x = 1000 - 8 - 80 = 912.
        EXPECT_EQ(client.width() - (g.x() + g.width()), p.keepsRight);
        if (p.keepsBottom < 0) {
            EXPECT_EQ(g.y(), p.designed.y());
        } else {
            // At a height of 700, ButtonZavriet must move to y = 700 - 9 - 25 = 666.
            EXPECT_EQ(client.height() - (g.y() + g.height()), p.keepsBottom);
        }
    }
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, client.width() - 99, client.height()));
    const QImage surface = picture();
    // The picture itself has to be resized with the control, not just stretched when shown.
    EXPECT_EQ(surface.size(), form->Image1->size());
    EXPECT_TRUE(allWhite(surface)) << "no graph yet: the surface stays white";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowResizeTest,
                         ::testing::Values(ClientSize{1000, 700}, ClientSize{600, 420},
                                           ClientSize{805, 493}),
                         [](const ::testing::TestParamInfo<ClientSize>& size) {
                             // The suffix becomes part of the test name, where GoogleTest accepts
                             // letters, digits and underscores; hence an x between the numbers.
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

TEST_F(MainWindowTest, resizeRedrawsTheGraphAtTheSameCoordinates)
{
    // A stays inside every size used here, while B at (650, 450) lies outside 501 x 420 and inside
    // 901 x 700.
    useGraph({{"A", 50, 50}, {"B", 650, 450}});
    const QColor green(116, 221, 83);

    markSurface();
    form->resize(600, 420); // surface 501 x 420: B is cut off
    EXPECT_FALSE(surfaceMarked()) << "the resize redraws";
    EXPECT_EQ(picture().size(), QSize(501, 420));
    EXPECT_EQ(pixel(50, 50), green);

    form->resize(1000, 700);
    EXPECT_EQ(picture().size(), QSize(901, 700));
    EXPECT_EQ(pixel(50, 50), green);
    EXPECT_EQ(pixel(650, 450), green) << "B shows again when the surface grows";
    // A point that exists just on the enlarged surface, so the newly gained area must be filled
    // with white too.
    EXPECT_EQ(pixel(850, 650), QColor(Qt::white));
    // The stored coordinates are unchanged after both resizes: vertices are cut off or uncovered,
    // not scaled or pulled inside.
    EXPECT_EQ(describeGraph(), "A(50,50)[ ] B(650,450)[ ] count=2 selected=0 dragging=0 names=1");
}

TEST_F(MainWindowTest, closeButtonClosesTheWindowAndAsksNothing)
{
    // Makes a graph first, so that closing with something to lose is what is shown to ask nothing.
    form->ButtonGeneruj->click();
    ASSERT_NE(form->Graf, nullptr);
    QTest::mouseClick(form->ButtonZavriet, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.dialogs.empty());
}
// Return and Enter reach the focused button as real key events and click it; Enter in the
// name box keeps its own meaning (rename on release) and clicks no other button.
TEST_F(MainWindowTest, returnAndEnterClickTheFocusedButton)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Qt has separate codes for the main key and the keypad key, and both must click.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        // The spies are made inside the loop, so the counts start from zero for each key.
        QSignalSpy generated(form->ButtonGeneruj, &QPushButton::clicked);
        QSignalSpy cleared(form->ButtonZmaz, &QPushButton::clicked);
        form->ButtonGeneruj->setFocus();
        QTest::keyClick(form->ButtonGeneruj, key);
        EXPECT_EQ(generated.count(), 1);
        ASSERT_NE(form->Graf, nullptr);
        // Six is the number the count box holds at the start.
        EXPECT_EQ(form->Graf->PocetVrcholov, 6);
        form->ButtonZmaz->setFocus();
        QTest::keyClick(form->ButtonZmaz, key);
        EXPECT_EQ(cleared.count(), 1);
        // Clearing empties the graph but keeps the object, so Graf can still be read here and the
        // second pass starts from an empty graph.
        EXPECT_EQ(form->Graf->PocetVrcholov, 0);
        EXPECT_EQ(generated.count(), 1) << "only the focused button";
    }
}

TEST_F(MainWindowTest, enterInTheNameBoxRenamesOnceAndClicksNothingElse)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    useGraph({{"A", 100, 100}});
    click(Qt::LeftButton, QPoint(100, 100));
    ASSERT_TRUE(renameControlsShown());
    // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> others;
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
        if (b != form->ButtonNazov)
            others.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    }
    QSignalSpy renamed(form->ButtonNazov, &QPushButton::clicked);
    form->EditNazov->setFocus();
    form->EditNazov->clear();
    QTest::keyClicks(form->EditNazov, "B");
    QTest::keyClick(form->EditNazov, Qt::Key_Enter);
    // The rename is counted through the button's own clicked signal, so a second trigger for the
    // same key would show as 2.
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(vertex(1)->Nazov, "B");
    for (const auto& spy : others)
        EXPECT_EQ(spy->count(), 0);
}

// The dotted frame just inside the edge of the focused button, in the caption's colour.
int focusFramePixels(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    const QColor frame = button->palette().color(QPalette::ButtonText);
    int found = 0;
    // Samples one row, three pixels below the top edge, and leaves out the corners. An 80 pixel
    // wide button gives x from 3 to 75, so 73 pixels, of which a frame with every second one
    // coloured would fill about 36.
    for (int x = 3; x < image.width() - 4; ++x) {
        if (image.pixelColor(x, 3) == frame)
            ++found;
    }
    return found;
}

TEST_F(MainWindowTest, theFocusedButtonShowsAFrameAndTheOthersDoNot)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ButtonGeneruj->setFocus();
    ASSERT_TRUE(form->ButtonGeneruj->hasFocus());
    EXPECT_GT(focusFramePixels(form->ButtonGeneruj), 20) << "no visible frame on focus";
    EXPECT_EQ(focusFramePixels(form->ButtonBezHran), 0);
    QTest::keyClick(form->ButtonGeneruj, Qt::Key_Tab);
    EXPECT_EQ(focusFramePixels(form->ButtonGeneruj), 0) << "the frame follows the focus";
    EXPECT_GT(focusFramePixels(form->ButtonZavriet), 20);
}

// The window stops shrinking where "Nápoveda" would reach "Zmeň názov", the lowest control of
// the column's top group; anchoring is unchanged down to that size.
TEST_F(MainWindowTest, windowStopsShrinkingWhereTheColumnsGroupsWouldTouch)
{
    form->ButtonNazov->show();
    // Asks for far less than is allowed, so the size that results is the minimum itself.
    form->resize(50, 50);
    const QSize smallest = form->size();
    EXPECT_EQ(smallest, form->minimumSize());
    // QRect::bottom is the last row inside the rectangle, so + 1 means touching without overlap.
    // ButtonNazov ends on row 328 + 25 - 1 = 352, Button3 starts on 353, and the height is then
    // 353 + 25 + 40 = 418.
    EXPECT_EQ(form->Button3->geometry().top(), form->ButtonNazov->geometry().bottom() + 1)
        << "the groups touch at the smallest size";
    // The distance of 9 below the button is kept; the tenth pixel comes from bottom being an
    // inclusive row.
    EXPECT_EQ(form->ButtonZavriet->geometry().bottom(), smallest.height() - 10);
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, smallest.width() - 99, smallest.height()));
    EXPECT_GE(form->ButtonNacitaj->x(), 0) << "the column stays inside the window";

    form->resize(smallest.width() + 1, smallest.height() + 1);
    EXPECT_EQ(form->size(), smallest + QSize(1, 1));
    // One pixel more height moves the bottom group down by one, which opens a gap of a single row.
    EXPECT_EQ(form->Button3->geometry().top(), form->ButtonNazov->geometry().bottom() + 2);
}
} // namespace
