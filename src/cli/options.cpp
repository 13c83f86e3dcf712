/*
 * Holds the one table of the program's options. Each entry ties an Option value to its help group,
 * to the QCommandLineOption the parser needs and to its Slovak description. The table is built on
 * first use and then shared: the help text walks the whole of it, while commandLineOption picks
 * the parser's part of a single entry. A helper writes numbers the Slovak way.
 */
#include "cli/options.h"

#include "model/graph.h"

#include <QLocale>

#include <algorithm>

namespace {
// The order of entries is the order in which the help shows them within a group. Line breaks
// inside the descriptions are placed by hand, and the help indents each continuation line to its
// column, so they must carry no indent of their own. Default sizes and ratio limits are filled in
// from the constants, so the text follows when those change.
std::vector<OptionDeclaration> declare()
{
    using Group = OptionDeclaration::Group;
    // The description given to Qt stays empty because the help takes it from the declaration's own
    // field. An empty value name tells QCommandLineOption that the option takes no value, so
    // leaving out the second argument makes a plain switch.
    const auto option = [](const QString& name, const QString& value = QString()) {
        return QCommandLineOption(name, QString(), value);
    };
    return {
        {Option::Fit, Group::ConvertAndDraw, option(QStringLiteral("prisposob")),
         QStringLiteral("presunie a zmenší polohy vrcholov do plochy (--rozmer alebo\n"
                        "%1x%2) so zachovaným pomerom strán a s okrajom, v ktorom sa\n"
                        "zmestí kruh aj názov každého vrchola")
             .arg(sirkaPlochy)
             .arg(vyskaPlochy)},
        {Option::Size, Group::Draw, option(QStringLiteral("rozmer"), QStringLiteral("ŠxV")),
         QStringLiteral("veľkosť kresliacej plochy v pixeloch (predvolená %1x%2);\n"
                        "pri preved len s --prisposob")
             .arg(sirkaPlochy)
             .arg(vyskaPlochy)},
        {Option::Vertex, Group::Draw, option(QStringLiteral("oznac"), QStringLiteral("N")),
         QStringLiteral("označí N-tý vrchol (od 1), ako keby naň používateľ klikol")},
        {Option::Ratio, Group::Draw, option(QStringLiteral("mierka"), QStringLiteral("K")),
         QStringLiteral("pomer pixelov zariadenia (predvolený 1, od %1 do %2): PNG má\n"
                        "K-krát viac pixelov na šírku aj na výšku, kresba ostáva;\n"
                        "SVG a PDF majú vždy rozmer plochy (96 pixelov na palec)\n"
                        "a TeX 72 pixelov na palec (pixel je bod bp)")
             .arg(decimal(smallestRatio), decimal(largestRatio))},
        {Option::Page, Group::Draw, option(QStringLiteral("strana"), QStringLiteral("STRANA")),
         QStringLiteral("PDF na strane A4 alebo A4-na-sirku (kresba sa zmestí do\n"
                        "okrajov 15 mm); predvolená je strana veľká ako plocha")},
        {Option::WithoutNames, Group::Draw, option(QStringLiteral("bez-nazvov")),
         QStringLiteral("nakreslí vrcholy bez názvov, ako okno kreslí štvorec")},
        {Option::WithoutDocument, Group::Draw, option(QStringLiteral("bez-dokumentu")),
         QStringLiteral("do .tex zapíše len obrázok tikzpicture bez preambuly, na\n"
                        "vloženie príkazom \\input do iného dokumentu")},
        {Option::From, Group::Run, option(QStringLiteral("od"), QStringLiteral("V")),
         QStringLiteral("vrchol, z ktorého algoritmus začne (pri toku zdroj): jeho\n"
                        "poradie od 1 alebo názov; názov zo samých číslic je poradie")},
        {Option::To, Group::Run, option(QStringLiteral("do"), QStringLiteral("V")),
         QStringLiteral("cieľový vrchol: cesta do neho (dijkstra, bellman-ford), pri\n"
                        "toku stok")},
        {Option::Json, Group::Run, option(QStringLiteral("json")),
         QStringLiteral("výsledok ako jeden objekt JSON namiesto textu")},
        {Option::Picture, Group::Run, option(QStringLiteral("obrazok"), QStringLiteral("OBRÁZOK")),
         QStringLiteral("nakreslí graf s výsledkom do OBRÁZOK.png, .svg, .pdf alebo\n"
                        ".tex; platia voľby príkazu nakresli okrem --oznac")},
        {Option::Steps, Group::Run, option(QStringLiteral("kroky"), QStringLiteral("KROKY")),
         QStringLiteral("zapíše beh algoritmu po krokoch: KROKY.pdf je pracovný list\n"
                        "(strana A4 na krok: kresba, veta, tabuľka so zvýraznenými\n"
                        "zmenami), KROKY.html prehrávač pre prehliadač bez siete\n"
                        "(tlačidlá, klávesy ← → Home End a medzerník, adresa #krok=N);\n"
                        "najviac 500 krokov; platia voľby --rozmer, --strana,\n"
                        "--bez-nazvov a --prisposob")},
        {Option::Help, Group::Other,
         QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()),
         QStringLiteral("vypíše túto nápovedu a skončí")},
        {Option::Version, Group::Other, option(QStringLiteral("version")),
         QStringLiteral("vypíše verziu programu a skončí")},
    };
}
} // namespace

const std::vector<OptionDeclaration>& optionDeclarations()
{
    // Built by the first call and kept until the program ends, so references into it, such as
    // those commandLineOption returns, stay valid. Being constant, the table never moves its
    // entries.
    static const std::vector<OptionDeclaration> declarations = declare();
    return declarations;
}

const QCommandLineOption& commandLineOption(Option option)
{
    const std::vector<OptionDeclaration>& all = optionDeclarations();
    // The result of the search is used without a check, so each Option value passed here must have
    // an entry in declare(). A new value in the enumeration needs its entry added at the same
    // time.
    return std::find_if(all.begin(), all.end(),
                        [&](const OptionDeclaration& d) { return d.option == option; })
        ->parsed;
}

QString decimal(double value)
{
    // The shortest form that reads back as the same number is written with a point by the C
    // locale, whatever the user's settings, and the point then becomes a comma: 0.5 gives 0,5 and
    // 2.0 gives 2.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}
