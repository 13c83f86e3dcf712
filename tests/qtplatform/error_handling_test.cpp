/*
 * Checks that an error thrown while the program runs ends in an error box, and that the choice
 * made there decides what follows. The window tests provoke overflows in redraws and then prove
 * that the window still works. The others throw from runHandler, from an event handler and from
 * timers. ScriptedPrompts takes the place of the box: it records the messages in `errors` and
 * answers with what a test puts into `errorChoices`.
 */
#include "qtplatform/error_handling.h"

#include "support/window_fixture.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {
const QString overflowMessage = QString::fromUtf8(IntOverflowError().what());

// ---- Errors raised by the window's handlers --------------------------------------------------

// A graph whose second vertex lies so near the end of the coordinate range that every redraw
// overflows; made without drawing it.
class WindowErrorTest : public WindowTest
{
protected:
    void SetUp() override
    {
        form->Graf = std::make_unique<TGraf>(&form->Image1->canvas());
        form->Graf->PridajVrchol("A", 100, 100);
        // At x = 2147483642, adding more than 5 leaves the 32-bit range, while storing the vertex
        // itself does not overflow.
        form->Graf->PridajVrchol("Z", INT32_MAX - 5, 100);
    }

    // The window still answers: a command runs and draws, and reports nothing.
    void expectWindowGoesOn()
    {
        const qsizetype errorsBefore = prompts.errors.size();
        QTest::mouseClick(form->ButtonZmaz, Qt::LeftButton);
        EXPECT_EQ(form->Graf->PocetVrcholov, 0);
        QTest::mouseClick(form->ButtonBezHran, Qt::LeftButton);
        EXPECT_EQ(form->Graf->PocetVrcholov, 6);
        EXPECT_EQ(prompts.errors.size(), errorsBefore);
        EXPECT_FALSE(allWhite(picture()));
    }
};

TEST_F(WindowErrorTest, overflowInTheRedrawOfAResizeReachesTheErrorBox)
{
    form->resize(900, 600);
    EXPECT_EQ(prompts.errors, QStringList{overflowMessage});
    EXPECT_EQ(form->Image1->size(), QSize(801, 600)) << "the controls were placed first";
    // The bitmap has its new size too, so the error came from drawing into it and not from
    // resizing it.
    EXPECT_EQ(picture().size(), QSize(801, 600));
    expectWindowGoesOn();
}

TEST_F(WindowErrorTest, overflowInTheRedrawOfAPressReachesTheErrorBox)
{
    click(Qt::LeftButton, QPoint(100, 100));
    EXPECT_EQ(prompts.errors, QStringList{overflowMessage});
    EXPECT_EQ(form->Graf->Oznaceny, vertex(1)) << "selected before the redraw failed";
    EXPECT_TRUE(renameControlsHidden()) << "the handler stopped at the error";

    click(Qt::RightButton, QPoint(100, 100));
    EXPECT_EQ(prompts.errors, (QStringList{overflowMessage, overflowMessage}));
    EXPECT_EQ(form->Graf->Oznaceny, nullptr);
    expectWindowGoesOn();
}

// ---- The application's handling of uncaught errors -------------------------------------------

// Throws from its event handler, outside any of the window's handlers.
class ThrowingObject : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Chyba v udalosti");
        return QObject::event(e);
    }
};

TEST(ErrorHandlingTest, errorBoxShowsTheMessageOfEachKindOfError)
{
    struct Case
    {
        std::function<void()> thrower;
        QString message;
    };
    const std::vector<Case> cases = {
        {[] { throw FileError("Súbor \"x.dat\" sa nedá otvoriť."); },
         QStringLiteral("Súbor \"x.dat\" sa nedá otvoriť.")},
        {[] { throw IntOverflowError(); }, overflowMessage},
        {[] { throw std::bad_alloc(); }, QStringLiteral("Nedostatok pamäte.")},
        {[] { throw 42; }, QStringLiteral("Neznáma chyba.")},
    };
    ScriptedPrompts prompts;
    // Reaching the next case is part of the test: runHandler has to return normally after each
    // error. The thrown int covers an error that has no what() to read.
    for (const Case& c : cases)
        runHandler(c.thrower);
    QStringList expected;
    for (const Case& c : cases)
        expected << c.message;
    EXPECT_EQ(prompts.errors, expected);
}

TEST(ErrorHandlingTest, noExceptionCrossesEventDispatch)
{
    ScriptedPrompts prompts;
    ThrowingObject target;

    // sendEvent delivers at once and does not take ownership, so this event may live on the stack.
    // postEvent does take ownership and needs one from the heap, which processEvents then
    // delivers. Both routes must hold the exception back.
    QEvent sent(QEvent::User);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &sent));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.errors, (QStringList{"Chyba v udalosti", "Chyba v udalosti"}));
}

TEST(ErrorHandlingTest, continueKeepsTheEventLoopRunning)
{
    ScriptedPrompts prompts;
    prompts.errorChoices = {ErrorChoice::Continue};
    QEventLoop loop;
    QTimer::singleShot(0, [] { throw std::runtime_error("prvá"); });
    // Only this timer gives 7, so the result shows that the loop outlived the error.
    QTimer::singleShot(20, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
    EXPECT_EQ(prompts.errors, QStringList{"prvá"});
}

// Ending the program is tested in a child process, since it ends the process.
TEST(ErrorHandlingDeathTest, endProgramEndsTheEventLoopWithCodeOne)
{
    // The loop should end with 1 through the choice made in the box. The 99 after two seconds
    // keeps a loop that goes on from hanging the test, and fails it.
    EXPECT_EXIT(
        {
            ScriptedPrompts prompts;
            prompts.errorChoices = {ErrorChoice::EndProgram};
            QEventLoop loop;
            QTimer::singleShot(0, [] { throw std::runtime_error("koniec"); });
            QTimer::singleShot(2000, &loop, [&] { loop.exit(99); });
            std::exit(loop.exec());
        },
        ::testing::ExitedWithCode(1), "");
}

TEST(ErrorHandlingDeathTest, endProgramOutsideTheEventLoopEndsTheProcess)
{
    // No loop runs here to be ended, so runHandler must end the process itself. If it returned,
    // exit(0) would give the wrong code.
    EXPECT_EXIT(
        {
            ScriptedPrompts prompts;
            prompts.errorChoices = {ErrorChoice::EndProgram};
            runHandler([] { throw std::runtime_error("pri štarte"); });
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}
} // namespace
