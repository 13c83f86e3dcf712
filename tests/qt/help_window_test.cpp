/*
 * Checks how the help window is framed, what its memo holds and how the main window's button opens
 * it. A fixture builds both windows for each test and publishes the help window through the global
 * Form2, which the destructor clears again. Tests of fixed properties read the hidden window
 * directly. Those about showing go through showHelp, which queues its checks before the click,
 * because the click does not return until the modal window is closed.
 */
#include "app/help_window.h"
#include "app/main_window.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// The main window and the hidden help window, as start-up makes them.
class HelpWindow : public ::testing::Test
{
protected:
    HelpWindow()
    {
        form = std::make_unique<TForm1>();
        help = std::make_unique<TForm2>(form.get());
        Form2 = help.get();
        form->show();
    }
    ~HelpWindow() override { Form2 = nullptr; }

    // Clicks "Nápoveda" and runs `whileShown` inside the modal showing, then closes the
    // window as its close button would. True when the click returned.
    bool showHelp(const std::function<void()>& whileShown)
    {
        bool ran = false;
        // Queued before the click, since nothing after the click runs while the window is modal.
        // The modal showing's own event loop fires the timer, and close() ends that loop so that
        // click() can return. If the click opened nothing, `ran` would still be false at the
        // return.
        QTimer::singleShot(0, help.get(), [&] {
            ran = true;
            whileShown();
            help->close();
        });
        form->Button3->click();
        return ran;
    }

    QStringList memoLines() const
    {
        QStringList lines;
        // A text block is a paragraph, not a row on screen, so the lines counted do not depend on
        // where the memo wraps them.
        for (QTextBlock b = help->Memo1->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }

    // Members are destroyed in reverse order: help, form, prompts. The help window has to go
    // before the main window, because as its child it would otherwise be deleted by the parent and
    // then again by its own pointer.
    ScriptedPrompts prompts;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> help;
};

TEST_F(HelpWindow, isAFixedDialogWithMinimiseButNoMaximise)
{
    EXPECT_FALSE(help->isVisible()) << "hidden until asked for";
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Nápoveda"));
    EXPECT_EQ(help->size(), QSize(619, 342));
    EXPECT_EQ(help->minimumSize(), QSize(619, 342));
    EXPECT_EQ(help->maximumSize(), QSize(619, 342));
    const Qt::WindowFlags flags = help->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(help->parentWidget(), form.get());
}

TEST_F(HelpWindow, memoIsReadOnlyWrappedWithoutScrollBars)
{
    QPlainTextEdit* memo = help->Memo1;
    EXPECT_EQ(memo->parentWidget(), help.get());
    // Inside the 619 by 342 window this leaves 8 pixels at the left and top, 619 - 613 = 6 at the
    // right and 342 - 335 = 7 at the bottom.
    EXPECT_EQ(memo->geometry(), QRect(8, 8, 605, 327));
    EXPECT_TRUE(memo->isReadOnly());
    // In Qt, making the edit read-only leaves only selection by mouse, so the keyboard flag needs
    // a check of its own.
    EXPECT_TRUE(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(memo->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(HelpWindow, memoHoldsTheTwentyThreeLinesExactly)
{
    // Neighbouring literals join into one string and only a comma ends an entry, so one memo line
    // can span several source lines. Blanks at an entry's end count in the comparison.
    const QStringList expected = {
        "- Grafy majú ohodnotené a orientované hrany",
        "- Maximálny počet vrcholov v grafe je 99",
        "- Kliknutím na tlačidlo \"Pridaj vrchol\" sa pridá do grafu vrchol bez hrán a na náhodné "
        "miesto v grafickej ploche",
        "- Vytvorený graf môžete uložiť tlačidlom \"Ulož graf\" do binárneho súboru .dat",
        "- Graf môžete aj načítať tlačidlom \"Načítaj graf\"  z binárneho súboru .dat",
        "- Graf, s ktorým práve pracujete môžete celý zrušiť tlačidlom \"Zmaž graf\"",
        "- Kliknutím na tlačidlo \"Generuj graf\" sa vygeneruje graf s počtom vrcholov zadaných v "
        "políčku \"Počet vrcholov\", každý ",
        "vrchol bude na náhodnej pozícii v grafickej ploche a bude mať náhodne vygenerované hrany "
        "s "
        "ostatnými vrcholmi",
        "- Kliknutím na tlačidlo \"Bez hrán\" sa vygeneruje graf s počtom vrcholov zadaných v "
        "políčku \"Počet vrcholov\" bez žiadnej ",
        "hrany",
        "- Kliknutím na tlačidlo \"Štvorec\" sa vygeneruje graf štvorcovej siete s počtom riadkov "
        "a "
        "vrcholov zadaných v políčku \"Počet ",
        "vrcholov\", teda celkový počet vrcholov tohto grafu bude druhá mocnina čísla zadaného v "
        "políčku \"Počet vrcholov\"",
        "- Kliknutím na ľubovoľný vrchol ľavým tlačidlom na myši sa označí (vysvieti sa na červeno "
        "a hrany, ktoré smerujú z tohto ",
        "vrchola sa zvýraznia) a môžete mu metódou drag & drop meniť pozíciu v grafickej ploche",
        "- Keď máte označený vrchol, vpravo od grafickej plochy na formulári sa zobrazí políčko "
        "\"Názov vrchola\", kde môžete ",
        "napísať nový názov tohto označeného vrchola a potom ho kliknutím na tlačidlo \"Zmeň "
        "názov\" nastaviť",
        "- Keď máte označený vrchol a kliknete ľavým tlačidlom myši na ďalší, s ktorým tento "
        "vrchol "
        "nemá hranu, vytvorí sa medzi ",
        "nimi orienovaná hrana (ktorá smeruje z označeného vrchola do vrchola, na ktorý ste "
        "klikli) s náhodným ohodnotením (od 1 ",
        "do 9), keď ale vrchol už má orientovanú hranu (ktorá smeruje z označeného vrchola do "
        "vrchola, na ktorý ste klikli) táto ",
        "hrana sa zruší",
        "- Keď máte označený vrchol a kliknete hocikde v grafickej ploche pravým tlačidlom "
        "označenie tohto vrchola sa zruší ",
        "(nebudete ním už môcť hýbať, jeho farba sa zmení späť na zelenú, hrany, ktoré smerujú von "
        "z neho už nebudú zvýraznené ",
        "a nebudete mu už môcť zmeniť názov)",
    };
    const QStringList lines = memoLines();
    // Stops the test on a wrong count, as the loop below would index past the end of a shorter
    // list.
    ASSERT_EQ(lines.size(), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(HelpWindow, typingInTheMemoChangesNothing)
{
    const QString before = help->Memo1->toPlainText();
    help->show();
    help->Memo1->setFocus();
    QTest::keyClicks(help->Memo1, "abc");
    QTest::keyClick(help->Memo1, Qt::Key_Backspace);
    QTest::keyClick(help->Memo1, Qt::Key_Return);
    EXPECT_EQ(help->Memo1->toPlainText(), before);
    help->hide();
}

TEST_F(HelpWindow, helpButtonShowsItModallyCentredAndClosingOnlyHidesIt)
{
    form->move(40, 30);
    bool modal = false;
    QPoint centre;
    // The state is recorded while the window is up and judged afterwards, because showHelp has
    // closed it by the time it returns.
    ASSERT_TRUE(showHelp([&] {
        modal = help->isVisible() && QApplication::activeModalWidget() == help.get();
        centre = help->frameGeometry().center();
    }));
    EXPECT_TRUE(modal);
    EXPECT_NEAR(centre.x(), form->frameGeometry().center().x(), 2);
    EXPECT_NEAR(centre.y(), form->frameGeometry().center().y(), 2);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(Form2, help.get()) << "the same window stays";
}

TEST_F(HelpWindow, reopeningShowsTheSameWindowWithTheSameText)
{
    const QString text = help->Memo1->toPlainText();
    for (int i = 0; i < 3; ++i) {
        QString shown;
        QPlainTextEdit* memo = nullptr;
        ASSERT_TRUE(showHelp([&] {
            shown = help->Memo1->toPlainText();
            memo = help->Memo1;
        }));
        EXPECT_EQ(shown, text);
        // An unchanged pointer shows that no new memo was built for this showing.
        EXPECT_EQ(memo, help->Memo1);
        EXPECT_EQ(help->size(), QSize(619, 342));
    }
}
} // namespace
