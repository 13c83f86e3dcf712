/*
 * Presses the buttons that make, extend, clear and rename a graph in a real window and checks the
 * outcome in the graph, the picture and the recorded messages. Helpers in GraphCommandsTest bring
 * the window to a known state by typing a count and clicking, as a user would. To show that a
 * command changed nothing, a test compares describeGraph(), and often picture(), from before and
 * after the click. Where the question is whether a redraw happened, the surface is marked first
 * and the mark is looked for afterwards.
 */
#include "support/model_case_names.h"
#include "support/window_fixture.h"

#include <QTest>

#include <ostream>
#include <string>
#include <vector>

namespace {
const QString countRefusal = QStringLiteral("Počet vrcholov musí byť číslo od 2 do 99");
const QString gridRefusal = QStringLiteral("Počet vrcholov v riadku a stĺpci môže od 2 do 16!");
const QString addRefusal = QStringLiteral("Počet vrcholov môže byť maximálne 99!");

class GraphCommandsTest : public WindowTest
{
protected:
    void clickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Positions count from 1. A position without a vertex gives (0, 0).
    QPoint centre(std::int32_t position) const
    {
        const TVrchol* v = vertex(position);
        return v ? QPoint(v->X, v->Y) : QPoint();
    }

    // A graph of `count` vertices without edges, made by the count box and "Bez hrán".
    void makeEdgeless(int count)
    {
        typeCount(QString::number(count));
        clickButton(form->ButtonBezHran);
        ASSERT_TRUE(form->Graf);
        ASSERT_EQ(form->Graf->PocetVrcholov, count);
    }

    void makeGrid(int side)
    {
        typeCount(QString::number(side));
        clickButton(form->Button_stvorec);
        ASSERT_TRUE(form->Graf);
        ASSERT_EQ(form->Graf->PocetVrcholov, side * side);
    }

    // Selects the vertex at `position` with a left click and checks that the window shows it.
    void select(std::int32_t position)
    {
        click(Qt::LeftButton, centre(position));
        ASSERT_EQ(form->Graf->Oznaceny, vertex(position));
        ASSERT_TRUE(renameControlsShown());
    }

    // Also requires that nothing follows vertex n, so it fixes the exact number of vertices as
    // well as their names.
    bool namesAreVrchol1To(int n) const
    {
        for (int i = 1; i <= n; ++i) {
            if (vertex(i) == nullptr || vertex(i)->Nazov != "Vrchol" + std::to_string(i))
                return false;
        }
        return vertex(n + 1) == nullptr;
    }

    bool hasEdges() const
    {
        for (TVrchol* v = form->Graf->Vrcholy; v; v = Ako<TVrchol>(v->Dalsi)) {
            if (v->Hrany)
                return true;
        }
        return false;
    }
};

// ---- The count in the count box -----------------------------------------------------------

// What the three generating commands make of a text typed in the count box: the vertex
// count of a random or edgeless graph and the side of a grid, 0 where refused.
struct CountCase
{
    const char* text;
    int count;
    // The two limits differ: 17 is a good vertex count but too large a side, so there count is 17
    // and side is 0.
    int side;
};

// googletest finds this by argument-dependent lookup and prints the typed text in its output in
// place of the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class CountTest : public GraphCommandsTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(CountTest, eachGeneratingCommandReadsTheCountBox)
{
    const CountCase c = GetParam();
    typeCount(QString::fromUtf8(c.text));
    // Makes sure the box took the text unchanged; otherwise the case would test a different input
    // than the one named.
    ASSERT_EQ(form->EditVrcholy->text(), QString::fromUtf8(c.text));

    // Each command in turn on a window without a graph: the count, or the refusal.
    struct Command
    {
        QPushButton* button;
        std::int32_t expected; // vertices, or the grid's side; 0 where refused
        QString refusal;
    };
    for (const Command& command : {Command{form->ButtonGeneruj, c.count, countRefusal},
                                   Command{form->ButtonBezHran, c.count, countRefusal},
                                   Command{form->Button_stvorec, c.side, gridRefusal}}) {
        SCOPED_TRACE(command.button->text().toStdString());
        prompts.messages.clear();
        // With no graph left from the command before, a null Graf after the click proves a refusal
        // and a non-null one proves that this command made it.
        form->Graf.reset();
        clickButton(command.button);
        if (command.expected == 0) {
            EXPECT_EQ(form->Graf, nullptr);
            EXPECT_EQ(prompts.messages, QStringList{command.refusal});
            continue;
        }
        ASSERT_NE(form->Graf, nullptr);
        EXPECT_TRUE(prompts.messages.isEmpty());
        if (command.button == form->Button_stvorec) {
            EXPECT_EQ(form->Graf->PocetVrcholov, c.side * c.side);
            EXPECT_FALSE(form->Graf->ZobrazNazvy);
        } else {
            EXPECT_TRUE(namesAreVrchol1To(c.count)) << describeGraph();
            // Edges are checked only for the edgeless command, as the test expects neither their
            // presence nor their absence in a random graph.
            if (command.button == form->ButtonBezHran) {
                EXPECT_FALSE(hasEdges());
            }
        }
    }
}

// The texts cover number forms and limits. A leading blank or plus is accepted and a trailing
// blank is not, $A is read as 10, and the pairs 1 and 2, 16 and 17 sit on either side of a limit.
// Test names may hold only letters, digits and underscores, hence spelledName().
INSTANTIATE_TEST_SUITE_P(
    Texts, CountTest,
    ::testing::Values(CountCase{"6", 6, 6}, CountCase{" 7", 7, 7}, CountCase{"+7", 7, 7},
                      CountCase{"$A", 10, 10}, CountCase{"x9", 9, 9}, CountCase{"&7", 7, 7},
                      CountCase{"07", 7, 7}, CountCase{"%1", 0, 0}, CountCase{"1", 0, 0},
                      CountCase{"0", 0, 0}, CountCase{"-5", 0, 0}, CountCase{"ab", 0, 0},
                      CountCase{"5 ", 0, 0}, CountCase{"", 0, 0}, CountCase{"2", 2, 2},
                      CountCase{"16", 16, 16}, CountCase{"17", 17, 0}, CountCase{"99", 99, 0}),
    [](const auto& param) { return spelledName(param.param.text); });

// ---- Refusals change nothing ----------------------------------------------------------------

struct RefusalCase
{
    const char* text;
    // A pointer to member names the button without needing a window; (*form).*c.button later picks
    // it out of the fixture's form.
    QPushButton* TForm1::*button;
    QString message;
};

TEST_F(GraphCommandsTest, refusedCountKeepsGraphSelectionRenameControlsAndPicture)
{
    // No count is typed, so this uses the text the box starts with, which has to give at least 3
    // vertices for the select below.
    clickButton(form->ButtonGeneruj);
    select(3);
    // Typed but not applied: a refusal that refilled the rename box from the selected vertex would
    // lose it.
    form->EditNazov->setText(QStringLiteral("nepoužitý"));
    TGraf* const graf = form->Graf.get();
    const std::string before = describeGraph();
    const QImage pictureBefore = picture();

    const std::vector<RefusalCase> cases = {
        {"1", &TForm1::ButtonGeneruj, countRefusal},  {"ab", &TForm1::ButtonGeneruj, countRefusal},
        {"0", &TForm1::ButtonBezHran, countRefusal},  {"5 ", &TForm1::ButtonBezHran, countRefusal},
        {"17", &TForm1::Button_stvorec, gridRefusal}, {"-5", &TForm1::Button_stvorec, gridRefusal},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.message.toStdString());
        prompts.messages.clear();
        typeCount(QString::fromUtf8(c.text));
        clickButton((*form).*c.button);
        EXPECT_EQ(prompts.messages, QStringList{c.message});
        EXPECT_EQ(form->Graf.get(), graf);
        EXPECT_EQ(describeGraph(), before);
        EXPECT_TRUE(renameControlsShown());
        EXPECT_EQ(form->EditNazov->text(), QStringLiteral("nepoužitý"));
        EXPECT_TRUE(picture() == pictureBefore);
    }
}

TEST_F(GraphCommandsTest, edgelessCommandSizesTheSurfaceEvenWhenRefused)
{
    // Starting from another size shows which command resizes the bitmap: the random one keeps 300
    // x 200, the edgeless one brings it to 706 x 493.
    form->Image1->setBitmapWidth(300);
    form->Image1->setBitmapHeight(200);
    markSurface();

    typeCount(QStringLiteral("6"));
    clickButton(form->ButtonGeneruj);
    EXPECT_EQ(picture().size(), QSize(300, 200)) << "only the edgeless command sizes";
    for (TVrchol* v = form->Graf->Vrcholy; v; v = Ako<TVrchol>(v->Dalsi)) {
        // Ten pixels stay free at the far edges: the last column is 299, so 289 is the largest x,
        // and likewise 189 for y.
        EXPECT_LE(v->X, 289);
        EXPECT_LE(v->Y, 189);
    }

    form->Image1->setBitmapWidth(300);
    form->Image1->setBitmapHeight(200);
    markSurface();
    typeCount(QStringLiteral("0"));
    clickButton(form->ButtonBezHran);
    EXPECT_EQ(prompts.messages, QStringList{countRefusal});
    // The size changes although the count 0 is refused, so sizing must not depend on a valid
    // count.
    EXPECT_EQ(picture().size(), QSize(706, 493));
    EXPECT_TRUE(surfaceMarked()) << "sizing neither fills nor redraws";
}

// ---- Adding a vertex ------------------------------------------------------------------------

TEST_F(GraphCommandsTest, addVertexAtStartMakesAGraphWithVrchol1)
{
    clickButton(form->Button1);
    ASSERT_NE(form->Graf, nullptr);
    ASSERT_TRUE(namesAreVrchol1To(1));
    const TVrchol* v = vertex(1);
    EXPECT_GE(v->X, 10);
    EXPECT_LE(v->X, 706 - 11);
    EXPECT_GE(v->Y, 10);
    EXPECT_LE(v->Y, 493 - 11);
    // The fill of an unselected vertex; a selected one shows (238, 120, 100).
    EXPECT_EQ(pixel(v->X, v->Y), QColor(116, 221, 83));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(GraphCommandsTest, addedVerticesKeepTenPixelsFromTheEdgesOfASmallSurface)
{
    // The minimum goes first, because Qt holds resize() to it.
    form->setMinimumSize(0, 0); // a surface lower than the window allows, to reach the margin
    form->resize(200, 150);     // surface 101 x 150
    // Forty additions give the positions many chances to leave the allowed range, here x from 10
    // to 90 and y from 10 to 139.
    for (int i = 0; i < 40; ++i)
        clickButton(form->Button1);
    ASSERT_TRUE(namesAreVrchol1To(40));
    for (TVrchol* v = form->Graf->Vrcholy; v; v = Ako<TVrchol>(v->Dalsi)) {
        EXPECT_GE(v->X, 10);
        EXPECT_LE(v->X, 101 - 11);
        EXPECT_GE(v->Y, 10);
        EXPECT_LE(v->Y, 150 - 11);
    }
}

TEST_F(GraphCommandsTest, commandsOnASurfaceWithNoRoomLeftReportNothing)
{
    form->resize(60, 20); // narrower than the column: the surface is 0 x 20
    // With width 0 the usual range for x would run from 10 to -11, so the commands have to cope
    // with an empty range.
    ASSERT_EQ(form->Image1->width(), 0);
    for (const char* count : {"6", "3", "2"}) {
        typeCount(QString::fromUtf8(count));
        clickButton(form->ButtonGeneruj);
        clickButton(form->ButtonBezHran);
        clickButton(form->Button_stvorec);
        clickButton(form->Button1);
        click(Qt::LeftButton, QPoint(0, 0));
        moveTo(QPoint(-5, 30));
        release(Qt::LeftButton, QPoint(-5, 30));
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty());
    // This comes from the last round, with count 2: the grid replaces the earlier graph with 2 x 2
    // = 4 vertices and Button1 adds one.
    EXPECT_EQ(form->Graf->PocetVrcholov, 5);
}

TEST_F(GraphCommandsTest, addVertexStopsAtNinetyNine)
{
    // Starts one below the limit, so the first click must succeed and the second must be refused.
    makeEdgeless(98);
    clickButton(form->Button1);
    EXPECT_TRUE(namesAreVrchol1To(99));
    EXPECT_TRUE(prompts.messages.isEmpty());

    const std::string before = describeGraph();
    const QImage pictureBefore = picture();
    clickButton(form->Button1);
    EXPECT_EQ(prompts.messages, QStringList{addRefusal});
    EXPECT_EQ(describeGraph(), before);
    EXPECT_TRUE(picture() == pictureBefore);
}

TEST_F(GraphCommandsTest, addVertexRefusesOnAGridOfTenByTen)
{
    // Grids may exceed the limit for adding, so the refusal has to hold above 99 too; a check for
    // exactly 99 would let vertex 101 in.
    makeGrid(10);
    clickButton(form->Button1);
    EXPECT_EQ(prompts.messages, QStringList{addRefusal});
    EXPECT_EQ(form->Graf->PocetVrcholov, 100);
}

TEST_F(GraphCommandsTest, addVertexOnAThreeByThreeGridAddsVrchol10WithoutItsName)
{
    makeGrid(3);
    clickButton(form->Button1);
    ASSERT_EQ(form->Graf->PocetVrcholov, 10);
    const TVrchol* added = vertex(10);
    EXPECT_EQ(added->Nazov, "Vrchol10");
    EXPECT_EQ(added->Hrany, nullptr);
    EXPECT_FALSE(form->Graf->ZobrazNazvy);
    EXPECT_EQ(pixel(added->X, added->Y), QColor(116, 221, 83)) << "drawn last, over all";
}

TEST_F(GraphCommandsTest, addVertexKeepsSelectionRenameControlsAndTypedName)
{
    makeEdgeless(4);
    select(2);
    form->EditNazov->setText(QStringLiteral("rozpísané"));
    clickButton(form->Button1);
    EXPECT_EQ(form->Graf->PocetVrcholov, 5);
    EXPECT_EQ(form->Graf->Oznaceny, vertex(2));
    EXPECT_TRUE(renameControlsShown());
    EXPECT_EQ(form->EditNazov->text(), QStringLiteral("rozpísané"));
    EXPECT_EQ(pixel(centre(2).x(), centre(2).y()), QColor(238, 120, 100));
}

// ---- Clearing -------------------------------------------------------------------------------

TEST_F(GraphCommandsTest, clearAtStartMakesNoGraph)
{
    markSurface();
    clickButton(form->ButtonZmaz);
    EXPECT_EQ(form->Graf, nullptr);
    EXPECT_TRUE(surfaceMarked());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(GraphCommandsTest, clearKeepsTheEmptyGraphForTheNextVertex)
{
    clickButton(form->ButtonGeneruj);
    select(1);
    TGraf* const graf = form->Graf.get();
    clickButton(form->ButtonZmaz);
    // Clearing empties the graph but keeps the object, and names start again from Vrchol1.
    EXPECT_EQ(form->Graf.get(), graf);
    EXPECT_EQ(describeGraph(), "count=0 selected=0 dragging=0 names=1");
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_TRUE(renameControlsHidden());

    clickButton(form->Button1);
    EXPECT_EQ(form->Graf.get(), graf);
    EXPECT_TRUE(namesAreVrchol1To(1));
}

// ---- A new graph or a clear ends the selection ----------------------------------------------

struct Command
{
    const char* name;
    QPushButton* TForm1::*button;
};

void PrintTo(const Command& c, std::ostream* os)
{
    *os << c.name;
}

class EndsSelectionTest : public GraphCommandsTest, public ::testing::WithParamInterface<Command>
{
};

TEST_P(EndsSelectionTest, hidesRenameControlsAndKeepsTheirText)
{
    makeEdgeless(5);
    select(4);
    form->EditNazov->setText(QStringLiteral("text"));
    // 4 is accepted both as a count and as a grid side, so no command is refused and each one
    // reaches the point where the selection ends.
    typeCount(QStringLiteral("4"));
    clickButton((*form).*GetParam().button);
    ASSERT_NE(form->Graf, nullptr);
    EXPECT_EQ(form->Graf->Oznaceny, nullptr);
    EXPECT_FALSE(form->Graf->Tahanie);
    EXPECT_TRUE(renameControlsHidden());
    EXPECT_EQ(form->EditNazov->text(), QStringLiteral("text"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// The text in each Command becomes the last part of the test's name, so it must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Commands, EndsSelectionTest,
                         ::testing::Values(Command{"Generuj", &TForm1::ButtonGeneruj},
                                           Command{"BezHran", &TForm1::ButtonBezHran},
                                           Command{"Stvorec", &TForm1::Button_stvorec},
                                           Command{"Zmaz", &TForm1::ButtonZmaz}),
                         [](const ::testing::TestParamInfo<Command>& command) {
                             return std::string(command.param.name);
                         });

// ---- Renaming -------------------------------------------------------------------------------

TEST_F(GraphCommandsTest, renameWithAnEmptyBoxChangesNothingAndDoesNotRedraw)
{
    makeEdgeless(3);
    select(2);
    form->EditNazov->clear();
    const std::string before = describeGraph();
    // Selecting recolours the vertex and so draws on the surface; the mark therefore goes on last,
    // just before the click.
    markSurface();
    clickButton(form->ButtonNazov);
    EXPECT_EQ(describeGraph(), before);
    EXPECT_TRUE(surfaceMarked());
}

TEST_F(GraphCommandsTest, renameTakesTheTextExactlyAndRedraws)
{
    makeEdgeless(3);
    select(2);
    // Blanks at both ends are part of the name: nothing is trimmed. The stored name is compared as
    // UTF-8, which toStdString() yields.
    const QString name = QStringLiteral("  nový vrchol ");
    form->EditNazov->setText(name);
    markSurface();
    clickButton(form->ButtonNazov);
    EXPECT_EQ(vertex(2)->Nazov, name.toStdString());
    EXPECT_EQ(vertex(1)->Nazov, "Vrchol1");
    EXPECT_FALSE(surfaceMarked());
    EXPECT_EQ(form->EditNazov->text(), name);
    EXPECT_TRUE(renameControlsShown());
}

TEST_F(GraphCommandsTest, renameTakesTwoHundredFiftyFiveCharactersOfSeveralBytes)
{
    makeEdgeless(2);
    select(1);
    // Of 300 letters 255 are kept. The limit counts characters and not bytes, so with two bytes
    // per č in UTF-8 the stored name has 510.
    form->EditNazov->setText(QString(300, QChar(u'č')));
    clickButton(form->ButtonNazov);
    EXPECT_EQ(vertex(1)->Nazov, QString(255, QChar(u'č')).toStdString());
    EXPECT_EQ(vertex(1)->Nazov.size(), 510u);
}

TEST_F(GraphCommandsTest, renameWithoutAGraphDoesNothing)
{
    form->EditNazov->setText(QStringLiteral("meno"));
    // click() acts on the button directly, so the test doesn't depend on the rename controls being
    // visible.
    form->ButtonNazov->click();
    EXPECT_EQ(form->Graf, nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty());
}
} // namespace
