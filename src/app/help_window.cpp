#include "app/help_window.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>

TForm2* Form2 = nullptr;

namespace {
constexpr QSize clientSize(619, 342);
constexpr QRect memoGeometry(8, 8, 605, 327);

// The help text is shown in a condensed face, so that its long lines stand whole on one row;
// below the smallest size it would no longer be comfortable to read.
const QString memoFamily = QStringLiteral("DejaVu Sans Condensed");
constexpr qreal largestPointSize = 12.0;
constexpr qreal smallestPointSize = 7.0;
constexpr qreal pointSizeStep = 0.5;

// True when every line stands on one row of `room` and all of them fit its height.
bool linesFit(const QFont& font, const QStringList& lines, QSizeF room)
{
    const QFontMetricsF metrics(font);
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    }
    return metrics.lineSpacing() * lines.size() <= room.height();
}
} // namespace

std::optional<QFont> TForm2::fittingFont(const QStringList& lines, QSizeF room)
{
    if (!QFontDatabase::hasFamily(memoFamily))
        return std::nullopt;
    for (qreal size = largestPointSize; size >= smallestPointSize; size -= pointSizeStep) {
        QFont font(memoFamily);
        font.setPointSizeF(size);
        if (linesFit(font, lines, room))
            return font;
    }
    return std::nullopt;
}

const QStringList& TForm2::helpLines()
{
    // Trailing blanks are part of the text: the lines that go on in the next one end with one.
    static const QStringList lines = {
        QStringLiteral("- Grafy majú ohodnotené a orientované hrany"),
        QStringLiteral("- Maximálny počet vrcholov v grafe je 99"),
        QStringLiteral(
            "- Kliknutím na tlačidlo \"Pridaj vrchol\" sa pridá do grafu vrchol bez hrán a "
            "na náhodné miesto v grafickej ploche"),
        QStringLiteral(
            "- Vytvorený graf môžete uložiť tlačidlom \"Ulož graf\" do binárneho súboru .dat"),
        QStringLiteral(
            "- Graf môžete aj načítať tlačidlom \"Načítaj graf\"  z binárneho súboru .dat"),
        QStringLiteral(
            "- Graf, s ktorým práve pracujete môžete celý zrušiť tlačidlom \"Zmaž graf\""),
        QStringLiteral(
            "- Kliknutím na tlačidlo \"Generuj graf\" sa vygeneruje graf s počtom vrcholov "
            "zadaných v políčku \"Počet vrcholov\", každý "),
        QStringLiteral("vrchol bude na náhodnej pozícii v grafickej ploche a bude mať náhodne "
                       "vygenerované hrany s ostatnými vrcholmi"),
        QStringLiteral("- Kliknutím na tlačidlo \"Bez hrán\" sa vygeneruje graf s počtom vrcholov "
                       "zadaných v políčku \"Počet vrcholov\" bez žiadnej "),
        QStringLiteral("hrany"),
        QStringLiteral("- Kliknutím na tlačidlo \"Štvorec\" sa vygeneruje graf štvorcovej siete s "
                       "počtom riadkov a vrcholov zadaných v políčku \"Počet "),
        QStringLiteral(
            "vrcholov\", teda celkový počet vrcholov tohto grafu bude druhá mocnina čísla "
            "zadaného v políčku \"Počet vrcholov\""),
        QStringLiteral(
            "- Kliknutím na ľubovoľný vrchol ľavým tlačidlom na myši sa označí (vysvieti sa "
            "na červeno a hrany, ktoré smerujú z tohto "),
        QStringLiteral(
            "vrchola sa zvýraznia) a môžete mu metódou drag & drop meniť pozíciu v grafickej "
            "ploche"),
        QStringLiteral(
            "- Keď máte označený vrchol, vpravo od grafickej plochy na formulári sa zobrazí "
            "políčko \"Názov vrchola\", kde môžete "),
        QStringLiteral(
            "napísať nový názov tohto označeného vrchola a potom ho kliknutím na tlačidlo "
            "\"Zmeň názov\" nastaviť"),
        QStringLiteral(
            "- Keď máte označený vrchol a kliknete ľavým tlačidlom myši na ďalší, s ktorým "
            "tento vrchol nemá hranu, vytvorí sa medzi "),
        QStringLiteral(
            "nimi orienovaná hrana (ktorá smeruje z označeného vrchola do vrchola, na ktorý "
            "ste klikli) s náhodným ohodnotením (od 1 "),
        QStringLiteral("do 9), keď ale vrchol už má orientovanú hranu (ktorá smeruje z označeného "
                       "vrchola do vrchola, na ktorý ste klikli) táto "),
        QStringLiteral("hrana sa zruší"),
        QStringLiteral("- Keď máte označený vrchol a kliknete hocikde v grafickej ploche pravým "
                       "tlačidlom označenie tohto vrchola sa zruší "),
        QStringLiteral(
            "(nebudete ním už môcť hýbať, jeho farba sa zmení späť na zelenú, hrany, ktoré "
            "smerujú von z neho už nebudú zvýraznené "),
        QStringLiteral("a nebudete mu už môcť zmeniť názov)"),
    };
    return lines;
}

TForm2::TForm2(QWidget* parent) : QDialog(parent), Memo1(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Nápoveda"));
    // A fixed dialog with the system menu, close and minimise, but no maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientSize);

    Memo1->setGeometry(memoGeometry);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(helpLines().join(QLatin1Char('\n')));
    chooseMemoFont();
    Memo1->setFocus();
}

void TForm2::chooseMemoFont()
{
    // The room a row has: the viewport less the document's margins and the caret's width.
    Memo1->ensurePolished();
    const QRect viewport = Memo1->contentsRect();
    const qreal margin = 2 * Memo1->document()->documentMargin();
    const QSizeF room(viewport.width() - margin - Memo1->cursorWidth(), viewport.height() - margin);
    if (const std::optional<QFont> font = fittingFont(helpLines(), room)) {
        Memo1->setFont(*font);
        return;
    }
    // No installed face holds the lines whole: they wrap, and what falls below the edge
    // is reached with a scroll bar.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TForm2::showEvent(QShowEvent* event)
{
    // Every opening starts at the first line, wherever the last one was left.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    Memo1->setFocus();
    QDialog::showEvent(event);
}
