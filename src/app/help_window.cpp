#include "app/help_window.h"

#include "app/main_window.h"

TForm2* Form2 = nullptr;

namespace {
constexpr QSize clientSize(619, 342);
constexpr QRect memoGeometry(8, 8, 605, 327);
} // namespace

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
    Memo1->setFocus();
}

void TForm1::Button3Click(QObject*)
{
    if (Form2 == nullptr)
        return;
    // Centred on the main window at every showing, wherever that window has moved.
    QRect placed(QPoint(), Form2->frameGeometry().size());
    placed.moveCenter(frameGeometry().center());
    Form2->move(placed.topLeft());
    Form2->exec();
}
