/*
 * Keeps the table of algorithms and answers lookups in it by name and by enum value. The table is
 * built at the first request and not changed afterwards, so the pointers and references handed out
 * stay valid until the program ends. The lookups scan it from the front, and its order is also the
 * order of the listed names.
 */
#include "cli/algorithm_catalog.h"

#include <QStringList>

#include <algorithm>

namespace {
// The two Need values of a row stand for --od and then --do; swapping them would still compile.
// compute() in the command dereferences the start vertex untested for the rows with Must in the
// first place, so loosening a row to May calls for a change there too.
std::vector<AlgorithmDeclaration> declare()
{
    using Need = AlgorithmDeclaration::Need;
    return {
        {Algorithm::BreadthFirst, QStringLiteral("do-sirky"), Need::Must, Need::No,
         QStringLiteral("Prehľadávanie do šírky"),
         QStringLiteral("prehľadávanie do šírky z --od: poradie návštev, úroveň\n"
                        "(počet hrán od začiatku) a rodič v strome")},
        {Algorithm::DepthFirst, QStringLiteral("do-hlbky"), Need::May, Need::No,
         QStringLiteral("Prehľadávanie do hĺbky"),
         QStringLiteral("prehľadávanie do hĺbky z --od, bez neho zo všetkých vrcholov\n"
                        "po poradí: časy objavenia a dokončenia (jedny hodiny od 1),\n"
                        "rodič a druh každej hrany (stromová, spätná, dopredná,\n"
                        "priečna); slučka je spätná hrana")},
        {Algorithm::Dijkstra, QStringLiteral("dijkstra"), Need::Must, Need::May,
         QStringLiteral("Dijkstrov algoritmus"),
         QStringLiteral("najkratšie cesty z --od pri nezáporných ohodnoteniach:\n"
                        "vzdialenosti, predchodcovia, poradie ustálenia; s --do cesta")},
        {Algorithm::BellmanFord, QStringLiteral("bellman-ford"), Need::Must, Need::May,
         QStringLiteral("Bellmanov-Fordov algoritmus"),
         QStringLiteral("najkratšie cesty z --od aj pri záporných ohodnoteniach, alebo\n"
                        "záporný cyklus dosiahnuteľný z --od; s --do cesta")},
        {Algorithm::FloydWarshall, QStringLiteral("floyd-warshall"), Need::No, Need::No,
         QStringLiteral("Floydov-Warshallov algoritmus"),
         QStringLiteral("matica vzdialeností medzi všetkými dvojicami a matica\n"
                        "nasledovníkov (ďalší vrchol na ceste), alebo záporný cyklus;\n"
                        "najviac 2000 vrcholov")},
        {Algorithm::Components, QStringLiteral("komponenty"), Need::No, Need::No,
         QStringLiteral("Komponenty súvislosti"),
         QStringLiteral("silne súvislé komponenty a počet slabo súvislých")},
        {Algorithm::Topological, QStringLiteral("topologicke"), Need::No, Need::No,
         QStringLiteral("Topologické usporiadanie"),
         QStringLiteral("topologické usporiadanie, alebo cyklus, ktorý ho nedovolí")},
        {Algorithm::SpanningForest, QStringLiteral("kostra"), Need::No, Need::No,
         QStringLiteral("Minimálna kostra"),
         QStringLiteral("minimálna kostra (les) neorientovaného grafu: hrany u→v a v→u\n"
                        "aj rovnobežné sú jedna hrana s najmenším ohodnotením, slučky\n"
                        "sa vynechajú (Kruskalov algoritmus)")},
        {Algorithm::MaximumFlow, QStringLiteral("tok"), Need::Must, Need::Must,
         QStringLiteral("Maximálny tok"),
         QStringLiteral("maximálny tok zo zdroja --od do stoku --do, ohodnotenia sú\n"
                        "kapacity: hodnota toku, tok po hranách a minimálny rez\n"
                        "(Dinicov algoritmus)")},
    };
}
} // namespace

const std::vector<AlgorithmDeclaration>& algorithmDeclarations()
{
    // A local static is initialised once, on the first call, even with several threads. It also
    // spares other static objects any dependence on the order of initialisation between source
    // files.
    static const std::vector<AlgorithmDeclaration> declarations = declare();
    return declarations;
}

const AlgorithmDeclaration* findAlgorithm(const QString& name)
{
    const std::vector<AlgorithmDeclaration>& all = algorithmDeclarations();
    // The comparison is exact and case-sensitive: "dijkstra" is found, "Dijkstra" is not.
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const AlgorithmDeclaration& d) { return d.name == name; });
    // Points into the static table, so the caller must not delete it.
    return found == all.end() ? nullptr : &*found;
}

const AlgorithmDeclaration& declarationOf(Algorithm algorithm)
{
    const std::vector<AlgorithmDeclaration>& all = algorithmDeclarations();
    // The result is dereferenced without a test against end(), so each enum value must have a row
    // in declare(). A new Algorithm value therefore needs its row at the same time.
    return *std::find_if(all.begin(), all.end(),
                         [&](const AlgorithmDeclaration& d) { return d.algorithm == algorithm; });
}

QString algorithmNames()
{
    QStringList names;
    for (const AlgorithmDeclaration& d : algorithmDeclarations())
        names += d.name;
    // Joining puts the separator only between names, so none trails after the last.
    return names.join(QStringLiteral(", "));
}
