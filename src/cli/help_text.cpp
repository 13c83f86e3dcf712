/*
 * Builds the Slovak texts the program prints about itself: the help, the version line and the hint
 * after a usage error. The help joins handwritten prose with lists generated from the option,
 * algorithm and format declarations, so a new entry there appears without a change here. The list
 * builders pass each entry through one alignment helper, and the public function sets their
 * results between the paragraphs in reading order. Nothing is stored between calls. The prose is
 * not derived from anything and must be kept in step with the commands by hand.
 */
#include "cli/help_text.h"

#include "cli/algorithm_catalog.h"
#include "cli/options.h"
#include "exchange/graph_exchange.h"

#include <QStringList>

namespace {
// Descriptions start in this column; an option or extension too long for it stands on a line
// of its own.
constexpr qsizetype descriptionColumn = 22;
// Counts the two spaces of indentation too, so 11 characters are left for the extensions and at
// least one space after them.
constexpr qsizetype formatColumn = 14;
constexpr qsizetype algorithmColumn = 18;

// Returns one list entry, ending with a newline. With column 18, the head "  dijkstra" has 10
// characters and gets 8 spaces. A head of exactly 18 already moves its description to the next
// line, since no space would be left between them.
QString aligned(const QString& head, const QString& description, qsizetype column)
{
    QString out = head;
    if (out.size() >= column)
        out += u'\n' + QString(column, u' ');
    else
        out += QString(column - out.size(), u' ');
    // Works on a copy because replace changes the string in place. Each line break inside a
    // description is followed by the indentation, so its further lines start in the same column.
    out += QString(description).replace(u'\n', u'\n' + QString(column, u' '));
    return out + u'\n';
}

// Lists the options of one group in declaration order. An option is shown only if helpText asks
// for its group, so a new group needs its own call there.
QString optionsOf(OptionDeclaration::Group group)
{
    QString out;
    for (const OptionDeclaration& d : optionDeclarations()) {
        if (d.group != group)
            continue;
        // The names h and help, in that order, give "-h, --help". The first name decides the
        // indentation: 2 spaces before a short one, 6 before a long one, the difference being the
        // width of "-h, ". Every declaration needs at least one name, because first() must not be
        // called on an empty list.
        QString head;
        for (const QString& name : d.parsed.names())
            head += (head.isEmpty() ? QString() : QStringLiteral(", ")) +
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        // Long options line up whether or not a short one stands before them.
        head = (d.parsed.names().first().size() == 1 ? QStringLiteral("  ")
                                                     : QStringLiteral("      ")) +
               head;
        // An option that takes no value has an empty value name and gets no trailing space.
        if (!d.parsed.valueName().isEmpty())
            head += u' ' + d.parsed.valueName();
        out += aligned(head, d.description, descriptionColumn);
    }
    return out;
}

QString algorithms()
{
    QString out;
    for (const AlgorithmDeclaration& d : algorithmDeclarations())
        out += aligned(QStringLiteral("  ") + d.name, d.description, algorithmColumn);
    return out;
}

// Uses the same list as the message that refuses an unknown extension, so both name the same
// formats.
QString formats()
{
    QString out;
    for (const GraphFormatName& f : graphFormats()) {
        QStringList extensions;
        for (const std::string& e : f.extensions)
            extensions += QString::fromStdString(e);
        out += aligned(QStringLiteral("  ") + extensions.join(QStringLiteral(", ")),
                       QString::fromStdString(f.description), formatColumn);
    }
    return out;
}
} // namespace

// The exit codes in the text repeat ExitCode, and 130 is 128 + 2, the number of SIGINT. A change
// there must be made here as well.
QString helpText()
{
    using Group = OptionDeclaration::Group;
    return QStringLiteral(
               "Použitie: rhk31-graf PRÍKAZ [VOĽBY] SÚBOR...\n"
               "Vypíše údaje o grafe, prevedie ho do iného formátu, nakreslí ho do obrázka\n"
               "presne tak, ako ho ukazuje okno programu RHK31, alebo na ňom spustí algoritmus.\n"
               "\n"
               "Príkazy:\n"
               "  info SÚBOR              počet vrcholov a hrán, rozsah ohodnotení, ohraničenie\n"
               "                          polôh vrcholov, opakované názvy, slučky a rovnobežné "
               "hrany\n"
               "  preved VSTUP VÝSTUP     prevedie graf z formátu vstupu do formátu výstupu\n"
               "  nakresli VSTUP VÝSTUP   nakreslí graf do obrázka VÝSTUP.png, VÝSTUP.svg,\n"
               "                          VÝSTUP.pdf alebo VÝSTUP.tex (obrázok TikZ pre LaTeX)\n"
               "  spusti ALGORITMUS SÚBOR\n"
               "                          spustí na grafe algoritmus a vypíše jeho výsledok\n"
               "\n"
               "Formát súboru určuje jeho prípona:\n") +
           formats() +
           QStringLiteral(
               "Názov vrchola je jeho label, inak name, inak id (v DOT label, inak meno uzla);\n"
               "poloha x a y (DOT pos, GEXF viz:position, GML graphics, yEd stred\n"
               "y:Geometry, Pajek x y v rámci od 0 do 1 roztiahnutom na plochu); ohodnotenie\n"
               "weight (DOT weight, inak label; GML inak value), inak 1. Desatinné\n"
               "súradnice a ohodnotenia sa zaokrúhlia (rozloženie v jednotkových\n"
               "súradniciach sa prispôsobí ploche), vrcholy bez polohy rozmiestni Graphviz\n"
               "pri kreslení a zápise do .dat a hrana neorientovaného grafu sa zmení na dve\n"
               "opačné. Podrobne v man rhk31-graf.\n"
               "\n"
               "Voľby príkazov preved a nakresli:\n") +
           optionsOf(Group::ConvertAndDraw) + QStringLiteral("\nVoľby príkazu nakresli:\n") +
           optionsOf(Group::Draw) + QStringLiteral("\nAlgoritmy príkazu spusti:\n") + algorithms() +
           QStringLiteral(
               "Pri rovnosti vyhrá vrchol skôr v zozname vrcholov, potom hrana skôr v zozname\n"
               "hrán jej vrchola: jeden súbor dá vždy jeden výsledok. Rovnobežné hrany sú\n"
               "samostatné hrany (najkratšia cesta ide po najľahšej, tok tečie po každej\n"
               "zvlášť); slučka nemení prehľadávanie ani tok, záporná slučka je záporný cyklus\n"
               "a slučka bráni topologickému usporiadaniu.\n"
               "\nVoľby príkazu spusti:\n") +
           optionsOf(Group::Run) + QStringLiteral("\nĎalšie voľby:\n") + optionsOf(Group::Other) +
           QStringLiteral(
               "\n"
               "Návratové kódy:\n"
               "  0   hotovo\n"
               "  1   súbor odmietnutý (nečitateľný, poškodený, neznámy formát alebo údaj, ktorý\n"
               "      formát výstupu neunesie) alebo nedostatok pamäte; existujúci výstup\n"
               "      zostane nedotknutý\n"
               "  2   chybné použitie\n"
               "  130 prerušené klávesmi Ctrl+C; výstup nevznikne, existujúci zostane\n"
               "\n"
               "Príklady:\n"
               "  rhk31-graf info graf.dat\n"
               "  rhk31-graf preved graf.dat graf.graphml\n"
               "  rhk31-graf nakresli graf.dat graf.png --rozmer 800x600 --oznac 3\n"
               "  rhk31-graf nakresli karate.graphml karate.png --prisposob\n"
               "  rhk31-graf nakresli graf.dat graf.pdf --strana A4 --prisposob\n"
               "  rhk31-graf nakresli graf.dat graf.tex --bez-dokumentu   (v liste \\input{graf})\n"
               "  rhk31-graf spusti dijkstra graf.dat --od 1 --do Praha --obrazok cesta.png\n"
               "  rhk31-graf spusti dijkstra graf.dat --od 1 --kroky dijkstra.pdf\n"
               "  rhk31-graf spusti kostra graf.dat --kroky kostra.html\n"
               "  rhk31-graf spusti tok siet.graphml --od zdroj --do stok --json\n");
}

QString versionLine()
{
    // RHK31_VERSION must be a macro that expands to a string literal, since it is joined with its
    // neighbours at compile time.
    return QStringLiteral("rhk31-graf " RHK31_VERSION "\n");
}

QString helpHint()
{
    return QStringLiteral("Viac vypíše „rhk31-graf --help“.\n");
}
