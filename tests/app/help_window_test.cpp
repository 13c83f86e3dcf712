/*
 * Exercises the help dialog TForm2 on its own and through the main window's Button3. The fixture
 * builds a TForm1, makes the dialog its child, stores it in Form2 and shows the main window alone.
 * Layout, font and text checks read Memo1 directly or call the static helpers helpLines and
 * fittingFont. Checks on opening and closing go through showHelp, which queues work to run while
 * the button's click is blocked in the modal loop. What that work sees is copied into locals and
 * judged after the click has returned.
 */
#include "app/help_window.h"
#include "app/main_window.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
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
        help = new TForm2(form.get()); // owned by the main window, as at start-up
        Form2 = help;
        form->show();
    }
    // The body runs before the members are destroyed, so Form2 is already null when form goes away
    // and deletes its child help.
    ~HelpWindow() override { Form2 = nullptr; }

    // Clicks "Nápoveda" and runs `whileShown` inside the modal showing, then closes the
    // window as its close button would. True when the click returned.
    bool showHelp(const std::function<void()>& whileShown)
    {
        bool ran = false;
        // A zero timer fires once an event loop runs, here the modal one started by the click. It
        // has to be queued first, because the click does not return until the window is closed.
        QTimer::singleShot(0, help, [&] {
            ran = true;
            whileShown();
            help->close();
        });
        form->Button3->click();
        // Still false if the click came back without the queued work having run, so callers assert
        // the result before reading what their lambda stored.
        return ran;
    }

    QStringList memoLines() const
    {
        QStringList lines;
        // A plain text document keeps one block per line, whether or not the line wraps on screen.
        // The walk ends at the invalid block that follows the last one.
        for (QTextBlock b = help->Memo1->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }

    // Declared before form, so it is constructed earlier and destroyed later than both windows.
    ScriptedPrompts prompts;
    std::unique_ptr<TForm1> form;
    TForm2* help;
};

TEST_F(HelpWindow, isAFixedDialogWithMinimiseButNoMaximise)
{
    EXPECT_FALSE(help->isVisible()) << "hidden until asked for";
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Nápoveda"));
    EXPECT_EQ(help->size(), QSize(619, 342));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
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
    EXPECT_EQ(memo->parentWidget(), help);
    // Leaves a margin of 8 at the left and top, 619 - (8 + 605) = 6 at the right and 342 - (8 +
    // 327) = 7 at the bottom.
    EXPECT_EQ(memo->geometry(), QRect(8, 8, 605, 327));
    EXPECT_TRUE(memo->isReadOnly());
    // With no scroll bars, the keyboard is still a way to select and copy the text; that also
    // needs the tab focus checked below.
    EXPECT_TRUE(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff)
        << "the condensed face is installed, so the whole text fits";
    EXPECT_NE(memo->focusPolicy() & Qt::TabFocus, 0);
}

// Measured on the memo's own layout: each line is one row within the viewport's width, and
// the last row ends above the viewport's bottom edge.
TEST_F(HelpWindow, everyLineStandsOnOneRowAndAllRowsAreVisible)
{
    // The dialog must be shown before measuring, so that the memo is laid out at its real size.
    help->show();
    QPlainTextEdit* memo = help->Memo1;
    const QFontInfo face(memo->font());
    // QFontInfo reports the font that was actually matched, while memo->font() holds just the
    // request, so a substituted face is noticed here.
    EXPECT_EQ(face.family(), QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_GE(memo->font().pointSizeF(), 7.0);
    const QSize viewport = memo->viewport()->size();
    int rows = 0;
    int bottom = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        SCOPED_TRACE(b.text().toStdString());
        // Stops at the first wrapped line, because the row count and caret positions after it
        // would no longer describe one row per line.
        ASSERT_EQ(b.layout()->lineCount(), 1) << "the line wraps";
        // The caret after the line's last character, in the viewport's coordinates.
        QTextCursor end(b);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect caret = memo->cursorRect(end);
        EXPECT_LE(caret.right(), viewport.width());
        // Overwritten on each pass, so after the loop it holds the bottom of the last line, the
        // one nearest the edge.
        bottom = caret.bottom();
        ++rows;
    }
    EXPECT_EQ(rows, 23);
    EXPECT_LE(bottom, viewport.height()) << "the last rows are below the edge";
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "nothing to scroll to";
    help->hide();
}

TEST_F(HelpWindow, fontIsTheLargestThatFitsAndNoneBelowSevenPoints)
{
    const QStringList lines = TForm2::helpLines();
    // An area far larger than the text needs, so the upper limit on the size decides the result
    // and not the fit.
    const std::optional<QFont> roomy = TForm2::fittingFont(lines, QSizeF(2000, 2000));
    ASSERT_TRUE(roomy.has_value());
    EXPECT_EQ(roomy->pointSizeF(), 12.0) << "the largest size when there is room";
    const std::optional<QFont> tight = TForm2::fittingFont(lines, QSizeF(594, 319));
    ASSERT_TRUE(tight.has_value());
    QFont larger = *tight;
    // Tries the next half-point step by hand. Both limits must hold for a size to fit, so one line
    // that is too wide or a total that is too tall is enough to rule it out.
    larger.setPointSizeF(tight->pointSizeF() + 0.5);
    const QFontMetricsF metrics(larger);
    // For the 23 lines the memo holds, the line spacing may be at most 319 / 23, about 13.87
    // pixels.
    bool largerFits = metrics.lineSpacing() * lines.size() <= 319;
    for (const QString& line : lines)
        largerFits = largerFits && metrics.horizontalAdvance(line) <= 594;
    EXPECT_FALSE(largerFits) << "half a point more would still fit";
    // With the height unchanged, the narrow width alone has to produce the empty optional.
    EXPECT_FALSE(TForm2::fittingFont(lines, QSizeF(300, 319)).has_value())
        << "no size of at least 7 points fits half the width";
}

TEST_F(HelpWindow, memoHoldsTheTwentyThreeLinesExactly)
{
    // One line is long enough to be written in two literals.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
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
    // NOLINTEND(bugprone-suspicious-missing-comma)
    const QStringList lines = memoLines();
    // Checked with ASSERT because the loop below indexes lines up to 22 and would run past the end
    // of a shorter list.
    ASSERT_EQ(lines.size(), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(HelpWindow, typingInTheMemoChangesNothing)
{
    // The whole text is compared afterwards, so an inserted letter, a deletion and a new line
    // would each be noticed.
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
    // Puts the main window at a known place, so that the dialog's centre is compared with this
    // window and not with a default position.
    form->move(40, 30);
    bool modal = false;
    QPoint centre;
    ASSERT_TRUE(showHelp([&] {
        // Must be read inside the showing: after the close the dialog is neither visible nor the
        // active modal widget.
        modal = help->isVisible() && QApplication::activeModalWidget() == help;
        centre = help->frameGeometry().center();
    }));
    EXPECT_TRUE(modal);
    EXPECT_NEAR(centre.x(), form->frameGeometry().center().x(), 2);
    EXPECT_NEAR(centre.y(), form->frameGeometry().center().y(), 2);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(Form2, help) << "the same window stays";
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
        // The pointer taken during the showing still matches after the close, so closing did not
        // replace the memo.
        EXPECT_EQ(memo, help->Memo1);
        EXPECT_EQ(help->size(), QSize(619, 342));
    }
}

TEST_F(HelpWindow, reopeningStartsAtTheFirstLine)
{
    // A larger face than the window picks, so that there is somewhere to scroll to.
    QFont big = help->Memo1->font();
    big.setPointSize(20);
    help->Memo1->setFont(big);
    QScrollBar* bar = help->Memo1->verticalScrollBar();
    // The first showing leaves both the caret and the scroll bar at the end, the state the second
    // showing has to undo.
    ASSERT_TRUE(showHelp([&] {
        help->Memo1->moveCursor(QTextCursor::End);
        bar->setValue(bar->maximum());
    }));
    // Without a real scroll range the value would be 0 anyway and the check below would prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0);
    int value = -1;
    int caret = -1;
    ASSERT_TRUE(showHelp([&] {
        value = bar->value();
        caret = help->Memo1->textCursor().position();
    }));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(caret, 0);
}

TEST_F(HelpWindow, escapeClosesIt)
{
    bool closedByEscape = false;
    ASSERT_TRUE(showHelp([&] {
        // Sent to the memo and not to the dialog, so the key has to get past the read-only editor
        // to close the window.
        QTest::keyClick(help->Memo1, Qt::Key_Escape);
        // Read before showHelp calls close itself, which would hide the window whatever Escape
        // did.
        closedByEscape = !help->isVisible();
    }));
    EXPECT_TRUE(closedByEscape);
}
} // namespace
