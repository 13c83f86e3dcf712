/*
 * Turns the program's arguments into a checked CommandLine, or throws a UsageError with a Slovak
 * message at the first thing wrong. QCommandLineParser separates options from positional
 * arguments, the table of commands settles how many of those a command takes, and the readers then
 * fill one shared CommandLine by reference. Every option is known to the parser whatever the
 * command, so the rules on which belong together are checked by hand. Values are read before the
 * limits that combine them, such as size times ratio. No graph is opened here, so --od and --do
 * stay text.
 */
#include "cli/command_line.h"

#include "cli/algorithm_catalog.h"
#include "cli/exit_codes.h"
#include "cli/options.h"
#include "qtplatform/file_system.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {
// One command of the program. fileCount is the number of positional arguments after the command's
// name, so for spusti it counts the algorithm as well as the file.
struct Command
{
    const char* name;
    CommandLine::Action action;
    int fileCount;
    const char* arguments; // what the arguments are, as a message names them
    const char* usage;
};

// parseCommandLine looks the command up here. Its messages about a missing or unknown command list
// the names by hand, so a new row needs those texts changed too.
constexpr Command commands[] = {
    {"info", CommandLine::Action::Info, 1, "jeden súbor", "info SÚBOR"},
    {"preved", CommandLine::Action::Convert, 2, "dva súbory",
     "preved VSTUP VÝSTUP [--prisposob [--rozmer ŠxV]]"},
    {"nakresli", CommandLine::Action::Draw, 2, "dva súbory",
     "nakresli VSTUP VÝSTUP.png|VÝSTUP.svg|VÝSTUP.pdf|VÝSTUP.tex [--rozmer ŠxV] [--oznac N] "
     "[--mierka K] [--strana A4|A4-na-sirku] [--bez-nazvov] [--bez-dokumentu] [--prisposob]"},
    {"spusti", CommandLine::Action::Run, 2, "algoritmus a súbor",
     "spusti ALGORITMUS SÚBOR [--od V] [--do V] [--json] [--obrazok OBRÁZOK] "
     "[--kroky KROKY]"},
};

// Because it never returns, a check that calls it needs no else, and parsePage can end with it in
// place of a return value.
[[noreturn]] void wrong(const QString& what)
{
    throw UsageError(toNativeText(what));
}

QSize parseSize(const QString& text)
{
    // At most nine digits a side, so that toInt cannot overflow: 999999999 still fits an int.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})[xX×]([0-9]{1,9})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    // Text that does not match becomes 0 by 0, so the one test below refuses bad form, zero and
    // too large a side with the same message.
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > largestSide || h > largestSide)
        wrong(QStringLiteral("--rozmer „%1“: čakám šírku a výšku v pixeloch, napríklad %2x%3, "
                             "každú od 1 do %4.")
                  .arg(text)
                  .arg(sirkaPlochy)
                  .arg(vyskaPlochy)
                  .arg(largestSide));
    return QSize(w, h);
}

int parseVertex(const QString& text)
{
    bool ok = false;
    // Read as 64 bits and then limited to the 32-bit range, which makes the cast below lossless.
    // Whether the graph has such a vertex is not known here.
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 1 || n > std::numeric_limits<std::int32_t>::max())
        wrong(QStringLiteral("--oznac „%1“: čakám poradie vrchola, celé číslo od 1.").arg(text));
    return static_cast<int>(n);
}

double parseRatio(const QString& text)
{
    bool ok = false;
    // Both the decimal point and the Slovak decimal comma.
    const double k = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
    // Written as !(k >= smallestRatio) and not k < smallestRatio, because every comparison with
    // NaN is false: this form refuses NaN, the other would let it through.
    if (!ok || !(k >= smallestRatio) || k > largestRatio)
        wrong(QStringLiteral("--mierka „%1“: čakám pomer pixelov zariadenia, číslo od %2 do %3, "
                             "napríklad 2 alebo 1,5.")
                  .arg(text, decimal(smallestRatio), decimal(largestRatio)));
    return k;
}

CommandLine::Page parsePage(const QString& text)
{
    // The names are compared without regard to case, so a4 works as well as A4.
    if (text.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return CommandLine::Page::A4;
    if (text.compare(QLatin1String("A4-na-sirku"), Qt::CaseInsensitive) == 0)
        return CommandLine::Page::A4Landscape;
    wrong(QStringLiteral("--strana „%1“: poznám strany A4 a A4-na-sirku.").arg(text));
}

// The picture's extension, as the drawing will decide by it.
bool isPdf(const QString& output)
{
    return output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}
bool isTex(const QString& output)
{
    return output.endsWith(QLatin1String(".tex"), Qt::CaseInsensitive);
}

// The parser's own complaint in Slovak: its texts are English.
QString parseFailure(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Unknown options are reported before the other complaints, and just the first of them.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // The option as written: "--x" and "-x" are both reported by the name "x".
        const QString& name = unknown.first();
        // Assumes one dash and changes to two if an argument has that form: for the name x, both
        // --x and --x=3 are found by the loop, while -x keeps its one dash.
        QString written = QStringLiteral("-") + name;
        for (const QString& a : arguments) {
            if (a == QStringLiteral("--") + name || a.startsWith(QStringLiteral("--%1=").arg(name)))
                written = QStringLiteral("--") + name;
        }
        return QStringLiteral("neznáma voľba „%1“.").arg(written);
    }
    // Qt gives these errors just as English sentences, so the option's name is cut out by pattern.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    QString error = parser.errorText();
    if (const QRegularExpressionMatch m = missing.match(error); m.hasMatch())
        return QStringLiteral("voľbe „%1“ chýba hodnota.").arg(m.captured(1));
    if (const QRegularExpressionMatch m = unexpected.match(error); m.hasMatch())
        return QStringLiteral("voľba „%1“ neberie hodnotu.").arg(m.captured(1));
    // A sentence that neither pattern knows is passed on as Qt wrote it, so an error is still
    // reported.
    return error;
}
// The options of a picture drawn to `output`: nakresli's, and spusti's with --obrazok or
// --kroky (a worksheet is a PDF too).
void readDrawingOptions(const QCommandLineParser& parser, CommandLine& line, const QString& output,
                        const QString& steps = QString())
{
    const QCommandLineOption& size = commandLineOption(Option::Size);
    const QCommandLineOption& vertex = commandLineOption(Option::Vertex);
    const QCommandLineOption& ratio = commandLineOption(Option::Ratio);
    const QCommandLineOption& page = commandLineOption(Option::Page);
    // Options not given leave the defaults of CommandLine in place, and the limits below are
    // checked against those defaults too.
    line.fitPositions = parser.isSet(commandLineOption(Option::Fit));
    if (parser.isSet(size))
        line.surfaceSize = parseSize(parser.value(size));
    if (parser.isSet(vertex))
        line.selectedVertex = parseVertex(parser.value(vertex));
    if (parser.isSet(ratio))
        line.pixelRatio = parseRatio(parser.value(ratio));
    line.withoutNames = parser.isSet(commandLineOption(Option::WithoutNames));
    if (parser.isSet(page)) {
        line.page = parsePage(parser.value(page));
        // One PDF among the two outputs is enough: --obrazok a.png with --kroky b.pdf may take
        // --strana.
        if (!isPdf(output) && !isPdf(steps))
            wrong(steps.isEmpty()
                      ? QStringLiteral("voľba --strana patrí len k obrázku .pdf.")
                      : QStringLiteral("voľba --strana patrí len k obrázku alebo krokom .pdf."));
    }
    line.withoutDocument = parser.isSet(commandLineOption(Option::WithoutDocument));
    // Here just the picture counts, and a .tex name given to --kroky does not help.
    if (line.withoutDocument && !isTex(output))
        wrong(QStringLiteral("voľba --bez-dokumentu patrí len k obrázku .tex."));
    // Taken after --rozmer has been read. Both sides have the same limit, so testing the longer
    // one covers both.
    const double side = std::max(line.surfaceSize.width(), line.surfaceSize.height());
    if (isTex(output) && side > largestTexSide)
        wrong(QStringLiteral("--rozmer %1x%2: obrázok .tex môže mať najviac %3 pixelov na šírku "
                             "aj na výšku (väčšie rozmery TeX nedokáže).")
                  .arg(line.surfaceSize.width())
                  .arg(line.surfaceSize.height())
                  .arg(largestTexSide));
    // parseSize limited the sides before scaling; this limits the result: 800x600 at ratio 2 is
    // tested as 1600. The small tolerance keeps rounding in the product from refusing a size
    // exactly at the limit.
    if (side * line.pixelRatio > largestSide + 1e-6)
        wrong(QStringLiteral("--rozmer %1x%2 v mierke %3 dáva obrázok širší alebo vyšší ako %4 "
                             "pixelov.")
                  .arg(line.surfaceSize.width())
                  .arg(line.surfaceSize.height())
                  .arg(decimal(line.pixelRatio))
                  .arg(largestSide));
}

// spusti's algorithm (the first of its two arguments) and the options it takes.
void readRunOptions(const QCommandLineParser& parser, CommandLine& line)
{
    // Takes the algorithm off the list, so that files holds just the graph: dijkstra, g.dat
    // becomes g.dat. The caller has already checked that there are two arguments.
    line.algorithm = line.files.takeFirst();
    const AlgorithmDeclaration* algorithm = findAlgorithm(line.algorithm);
    if (algorithm == nullptr)
        wrong(QStringLiteral("neznámy algoritmus „%1“ (poznám %2).")
                  .arg(line.algorithm, algorithmNames()));
    using Need = AlgorithmDeclaration::Need;
    // Applies the algorithm's need for a vertex: No refuses the option, Must demands it, and
    // otherwise it may be missing, which gives nullopt. The value stays text, since it may be a
    // position or a name.
    const auto vertexOption = [&](Option o, Need need) -> std::optional<QString> {
        const QCommandLineOption& option = commandLineOption(o);
        const QString name = option.names().first();
        if (need == Need::No && parser.isSet(option))
            wrong(QStringLiteral("algoritmus %1 neberie voľbu --%2.").arg(line.algorithm, name));
        if (need == Need::Must && !parser.isSet(option))
            wrong(QStringLiteral("algoritmus %1 potrebuje voľbu --%2 V (vrchol: poradie od 1 "
                                 "alebo názov).")
                      .arg(line.algorithm, name));
        if (!parser.isSet(option))
            return std::nullopt;
        return parser.value(option);
    };
    line.from = vertexOption(Option::From, algorithm->from);
    line.to = vertexOption(Option::To, algorithm->to);
    line.json = parser.isSet(commandLineOption(Option::Json));
    line.picture = parser.value(commandLineOption(Option::Picture));
    // value() is empty both for an option not given and for one given an empty value, so isSet
    // tells them apart. After this check an empty picture can mean that none was asked for, which
    // parseCommandLine relies on; steps follows the same rule.
    if (parser.isSet(commandLineOption(Option::Picture)) && line.picture.isEmpty())
        wrong(QStringLiteral("voľba --obrazok potrebuje meno obrázka, napríklad --obrazok "
                             "vysledok.png."));
    line.steps = parser.value(commandLineOption(Option::Steps));
    if (parser.isSet(commandLineOption(Option::Steps)) && line.steps.isEmpty())
        wrong(QStringLiteral("voľba --kroky potrebuje meno súboru, napríklad --kroky "
                             "kroky.html alebo --kroky kroky.pdf."));
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Options may come after the command and its files, as in "info g.dat --x"; in the parser's
    // other mode they would be counted as positional arguments.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const OptionDeclaration& d : optionDeclarations())
        parser.addOption(d.parsed);
    const QCommandLineOption& help = commandLineOption(Option::Help);
    const QCommandLineOption& version = commandLineOption(Option::Version);
    const QCommandLineOption& size = commandLineOption(Option::Size);
    const QCommandLineOption& vertex = commandLineOption(Option::Vertex);
    const QCommandLineOption& ratio = commandLineOption(Option::Ratio);
    const QCommandLineOption& fit = commandLineOption(Option::Fit);
    const QCommandLineOption& page = commandLineOption(Option::Page);
    const QCommandLineOption& noNames = commandLineOption(Option::WithoutNames);
    const QCommandLineOption& noDocument = commandLineOption(Option::WithoutDocument);

    // parse() reports failure and leaves the message to us, while process() would print its own
    // and end the program. It takes the first element of arguments as the program's name and skips
    // it.
    if (!parser.parse(arguments))
        wrong(parseFailure(parser, arguments));

    CommandLine line;
    // As in GNU programs, help and version win over everything else on the line.
    if (parser.isSet(help)) {
        // Returning here skips the checks below, so help needs no command. Unknown options have
        // already been refused above.
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        return line;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        wrong(QStringLiteral("chýba príkaz (info, preved, nakresli alebo spusti)."));
    // Removing the name leaves just the command's own arguments, which the count below is compared
    // with.
    const QString name = positional.takeFirst();
    const Command* command = nullptr;
    for (const Command& c : commands) {
        if (name == QLatin1String(c.name))
            command = &c;
    }
    if (command == nullptr)
        wrong(QStringLiteral("neznámy príkaz „%1“ (poznám info, preved, nakresli a spusti).")
                  .arg(name));
    if (positional.size() != command->fileCount)
        wrong(
            QStringLiteral("príkaz %1 potrebuje %2 (%3), no dostal %4.")
                .arg(name, QString::fromUtf8(command->arguments), QString::fromUtf8(command->usage))
                .arg(positional.size()));
    // Set before the checks that follow, since all of them depend on the action.
    line.action = command->action;
    line.files = positional;

    // These options mean something to spusti alone; any other command refuses them here, so the
    // code below need not think of them.
    for (const Option o :
         {Option::From, Option::To, Option::Json, Option::Picture, Option::Steps}) {
        if (line.action != CommandLine::Action::Run && parser.isSet(commandLineOption(o)))
            wrong(QStringLiteral("voľba --%1 patrí len k príkazu spusti.")
                      .arg(commandLineOption(o).names().first()));
    }
    if (line.action == CommandLine::Action::Run) {
        readRunOptions(parser, line);
        // Refused before readDrawingOptions, which is shared with nakresli and would accept it.
        if (parser.isSet(vertex))
            wrong(QStringLiteral("voľba --oznac patrí len k príkazu nakresli."));
        // With neither a picture nor steps nothing is drawn, so these options would have no effect
        // and are refused. The list has to match what readDrawingOptions reads, apart from
        // --oznac, refused above.
        if (line.picture.isEmpty() && line.steps.isEmpty()) {
            for (const Option o : {Option::Fit, Option::Size, Option::Ratio, Option::Page,
                                   Option::WithoutNames, Option::WithoutDocument}) {
                if (parser.isSet(commandLineOption(o)))
                    wrong(QStringLiteral("voľba --%1 patrí k príkazu spusti len s voľbou "
                                         "--obrazok alebo --kroky.")
                              .arg(commandLineOption(o).names().first()));
            }
            return line;
        }
        readDrawingOptions(parser, line, line.picture, line.steps);
        // Worksheets and players are vectors: a pixel ratio means nothing to them.
        if (line.picture.isEmpty() && parser.isSet(ratio))
            wrong(QStringLiteral("voľba --mierka patrí k príkazu spusti len s voľbou --obrazok."));
        return line;
    }

    // info writes no positions, so it is refused --prisposob here; from this point on a set
    // --prisposob means preved or nakresli.
    if (line.action == CommandLine::Action::Info && parser.isSet(fit))
        wrong(QStringLiteral("voľba --prisposob patrí len k príkazom preved, nakresli a spusti."));
    line.fitPositions = parser.isSet(fit);
    // Covers info and preved. What concerns drawing is refused, and --rozmer is the one option
    // that may remain.
    if (line.action != CommandLine::Action::Draw) {
        if (parser.isSet(vertex))
            wrong(QStringLiteral("voľba --oznac patrí len k príkazu nakresli."));
        for (const QCommandLineOption* o : {&ratio, &page, &noNames, &noDocument}) {
            if (parser.isSet(*o))
                wrong(QStringLiteral("voľba --%1 patrí len k príkazom nakresli a spusti.")
                          .arg(o->names().first()));
        }
        // --rozmer needs --prisposob here. For info that was refused above, so fitPositions is
        // false and --rozmer is refused as well.
        if (parser.isSet(size) && !line.fitPositions)
            wrong(QStringLiteral("voľba --rozmer patrí k príkazom nakresli a spusti a k príkazu "
                                 "preved s voľbou --prisposob."));
        if (parser.isSet(size))
            line.surfaceSize = parseSize(parser.value(size));
        return line;
    }
    // nakresli takes exactly two files, checked above, so index 1 exists: it is the output, whose
    // extension decides which options fit.
    readDrawingOptions(parser, line, line.files[1]);
    return line;
}
