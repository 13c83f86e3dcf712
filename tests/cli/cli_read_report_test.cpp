/*
 * Runs the built command-line program on small hand-written graph files and checks what it says
 * about reading them: exit code, report on standard output, warnings on standard error. The tests
 * write their input into the fixture's temporary folder, run info, preved or nakresli through
 * runCli, and compare the answer with Slovak text kept here. Two tests feed the output of preved
 * back to info, to see what was really stored. Warnings are compared whole, so one message too
 * many on standard error fails, while report lines are searched for inside the output, mostly with
 * their line ends.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {
// Two of three weights have a fraction.
const QByteArray fractionalWeights =
    "{\"directed\": true, \"multigraph\": true, \"graph\": {}, \"nodes\": ["
    "{\"id\": 0, \"name\": \"A\", \"x\": 10, \"y\": 20}, {\"id\": 1, \"name\": \"B\", \"x\": 30, "
    "\"y\": 40}], \"links\": [{\"source\": 0, \"target\": 1, \"weight\": 2.5}, {\"source\": 1, "
    "\"target\": 0, \"weight\": 1.25}, {\"source\": 0, \"target\": 0, \"weight\": 3}]}";

// Every command that reads the file says once that weights were rounded, and does its work.
TEST_F(CliTest, roundedWeights_areWarnedOfByEveryCommand)
{
    write(QStringLiteral("w.json"), fractionalWeights);
    // The 2 at the end counts the weights 2.5 and 1.25; the weight 3 is whole and is not counted.
    // The program names the file as it was given, so %1 becomes the full path.
    const QString warning = QStringLiteral("rhk31-graf: varovanie: v súbore „%1“ sa na celé čísla "
                                           "zaokrúhlili ohodnotenia hrán s desatinnou časťou: 2.\n")
                                .arg(path("w.json"));
    for (const QStringList& arguments :
         {QStringList{"info", path("w.json")}, QStringList{"preved", path("w.json"), path("w.dat")},
          QStringList{"nakresli", path("w.json"), path("w.png")}}) {
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.exitCode, 0) << arguments.first().toStdString();
        // Equality instead of a search: a second copy of the warning, or any other message beside
        // it, fails here.
        EXPECT_EQ(QString::fromUtf8(r.err), warning);
    }
    // Exit code 0 alone would not show that anything was written, so the outputs of preved and
    // nakresli are looked for as well.
    EXPECT_TRUE(QFile::exists(path("w.dat")));
    EXPECT_TRUE(QFile::exists(path("w.png")));
}

// info lays nothing out: the bounds are those of the placed vertices, the others are counted,
// and a file without positions says so.
TEST_F(CliTest, info_laysNothingOutAndCountsVerticesWithoutPosition)
{
    // The vertices of one input file and the report lines they must give; the rest of the JSON is
    // the same for both cases and is added in the loop.
    struct Case
    {
        const char* nodes;
        const char* positionLines;
    };
    // In the first case A has no position, so the bounds come from B (-7, 9) and C (5, 6) alone: x
    // from -7 to 5, y from 6 to 9, and one vertex is counted as unplaced. In the second case there
    // are no bounds to give, and one line replaces both.
    const Case cases[] = {
        {"{\"id\": 0, \"name\": \"A\"}, {\"id\": 1, \"name\": \"B\", \"x\": -7, \"y\": 9}, "
         "{\"id\": 2, \"name\": \"C\", \"x\": 5, \"y\": 6}",
         "  Polohy vrcholov:    x od -7 do 5, y od 6 do 9\n"
         "  Bez polohy:         1 (vypočítajú sa až pri kreslení)\n"},
        {"{\"id\": 0, \"name\": \"A\"}, {\"id\": 1, \"name\": \"B\"}, {\"id\": 2, \"name\": \"C\"}",
         "  Polohy vrcholov:    súbor ich nemá (vypočítajú sa až pri kreslení)\n"},
    };
    for (const Case& c : cases) {
        write(QStringLiteral("p.json"),
              QByteArray("{\"directed\": true, \"multigraph\": false, \"graph\": {}, "
                         "\"nodes\": [") +
                  c.nodes + "], \"links\": [{\"source\": 0, \"target\": 1, \"weight\": 2}]}");
        const CliResult r = runCli({QStringLiteral("info"), path("p.json")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QString out = QString::fromUtf8(r.out);
        // The label of the following report line is part of the searched text, so the position
        // lines must stand directly before it. An extra count line after the "súbor ich nemá" line
        // would break the match.
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.positionLines) + "  Opakované názvy:"))
            << out.toStdString();
        EXPECT_FALSE(out.contains("Vypočítané polohy")) << out.toStdString();
    }
}

// preved to a format that carries positions lays nothing out: the vertex without one is
// written without one (info counts it again); a .dat, which needs them, has it laid out.
TEST_F(CliTest, convert_laysOutOnlyForADat)
{
    write(QStringLiteral("p.json"),
          "{\"nodes\": [{\"id\": 0, \"name\": \"A\"}, {\"id\": 1, \"name\": \"B\", \"x\": "
          "-7, \"y\": 9}], \"links\": [{\"source\": 0, \"target\": 1, \"weight\": 2}]}");
    // These four formats can leave a position out, so A must come back from each of them still
    // unplaced.
    for (const char* out : {"out.graphml", "out.gexf", "out.dot", "out.json"}) {
        const QString file = path(QString::fromLatin1(out));
        const CliResult r = runCli({QStringLiteral("preved"), path("p.json"), file});
        // Stops the test here, because info below would otherwise report on a file that may not
        // exist.
        ASSERT_EQ(r.exitCode, 0) << out << r.err.toStdString();
        const CliResult info = runCli({QStringLiteral("info"), file});
        // B is the only placed vertex, so each range starts and ends at its own coordinate: -7 to
        // -7 and 9 to 9. A position invented for A would widen the ranges or remove the count.
        EXPECT_TRUE(info.out.contains("  Polohy vrcholov:    x od -7 do -7, y od 9 do 9\n"
                                      "  Bez polohy:         1"))
            << out << info.out.toStdString();
    }
    ASSERT_EQ(runCli({QStringLiteral("preved"), path("p.json"), path("out.dat")}).exitCode, 0);
    const CliResult info = runCli({QStringLiteral("info"), path("out.dat")});
    EXPECT_FALSE(info.out.contains("Bez polohy")) << info.out.toStdString();
}

// info says how many vertices came from graphs nested in others.
TEST_F(CliTest, info_countsNestedVertices)
{
    // Node a holds b and c, so the file has three vertices in all, and two of them, b and c, are
    // nested. The group a counts as a vertex too.
    write(QStringLiteral("h.gexf"),
          "<gexf version=\"1.2\"><graph defaultedgetype=\"directed\"><nodes>"
          "<node id=\"a\"><nodes><node id=\"b\"/><node id=\"c\"/></nodes></node>"
          "</nodes><edges><edge source=\"b\" target=\"c\"/></edges></graph></gexf>");
    const CliResult r = runCli({QStringLiteral("info"), path("h.gexf")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("  Vrcholy:            3\n")) << r.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(
        QStringLiteral("  Vnorené vrcholy:    2 (zo skupín a vnorených grafov; každá skupina "
                       "je tiež vrchol)\n")))
        << r.out.toStdString();
}

// An undirected file's edge between two vertices becomes two; a loop stays one.
TEST_F(CliTest, info_saysTheSourceWasUndirected)
{
    // a -- b and b -- c give two directed edges each and the loop c -- c gives one: 2 + 2 + 1 = 5.
    write(QStringLiteral("u.dot"), "graph {\n"
                                   "  a [pos=\"0,0!\"]; b [pos=\"50,0!\"]; c [pos=\"0,50!\"];\n"
                                   "  a -- b; b -- c; c -- c;\n"
                                   "}\n");
    const CliResult r = runCli({QStringLiteral("info"), path("u.dot")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.out);
    EXPECT_TRUE(out.contains(QStringLiteral("  Hrany:              5\n"))) << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("  Orientácia:         neorientovaný súbor: každá hrana "
                                    "medzi dvoma rôznymi vrcholmi je tu dvakrát, v oboch "
                                    "smeroch\n")))
        << out.toStdString();
}

// What reading left out or changed is said once on standard error, and the command works.
TEST_F(CliTest, leftOutAndFittedParts_areWarnedOf)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        const char* warning; // after "rhk31-graf: varovanie: ", %1 the file
    };
    // The first two files each lose exactly one part: one hyperedge, and one graph after the
    // first. In unit.json x runs from -0.75 to 0.25 and y from 0.1 to 0.5, spans of 1 and 0.4,
    // both under the limit of 3 that the warning names.
    const Case cases[] = {
        {"h.graphml",
         "<graphml><graph edgedefault=\"directed\"><node id=\"a\"/><node id=\"b\"/>"
         "<hyperedge><endpoint node=\"a\"/><endpoint node=\"b\"/></hyperedge>"
         "</graph></graphml>",
         "súbor „%1“ obsahuje hyperhrany (hrany s viac ako dvoma koncami), ktoré graf nedokáže "
         "zachytiť; vynechali sa: 1."},
        {"two.dot", "digraph { a -> b }\ndigraph { c }\n",
         "súbor „%1“ obsahuje viac grafov; prečítal sa len prvý, ďalšie sa vynechali: 1."},
        {"unit.json",
         "{\"nodes\": [{\"id\": 0, \"x\": 0.25, \"y\": 0.5}, {\"id\": 1, \"x\": -0.75, "
         "\"y\": 0.1}], \"links\": []}",
         "polohy vrcholov v súbore „%1“ sú rozloženie v jednotkových súradniciach (desatinné "
         "čísla v rozpätí menšom ako 3 body); aby nesplynuli, prispôsobili sa ploche "
         "706×493."},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        write(name, c.content);
        const CliResult r = runCli({QStringLiteral("nakresli"), path(name), path("out.png")});
        EXPECT_EQ(r.exitCode, 0) << c.name << r.err.toStdString();
        // h.graphml and two.dot have no positions, so drawing them needs a layout; the equality
        // also demands that this adds nothing to standard error.
        EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("rhk31-graf: varovanie: ") +
                                                QString::fromUtf8(c.warning).arg(path(name)) +
                                                u'\n');
    }
}

// A directed file with some undirected edges says how many of each it held.
TEST_F(CliTest, info_countsUndirectedAndDirectedEdgesOfAMixedFile)
{
    // The undirected a–b becomes two edges, b to c and c to a stay one each, and the undirected
    // loop at c stays one: 5 in the graph. The orientation line counts edges of the file instead,
    // 2 without direction and 2 with.
    write(QStringLiteral("m.graphml"),
          "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
          "<graph edgedefault=\"directed\">\n"
          "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>\n"
          "<edge source=\"a\" target=\"b\" directed=\"false\"/>\n"
          "<edge source=\"b\" target=\"c\"/><edge source=\"c\" target=\"a\"/>\n"
          "<edge source=\"c\" target=\"c\" directed=\"false\"/>\n"
          "</graph></graphml>\n");
    const CliResult r = runCli({QStringLiteral("info"), path("m.graphml")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.out);
    EXPECT_TRUE(out.contains(QStringLiteral("  Hrany:              5\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(
        "  Orientácia:         zmiešaný súbor: hrany bez smeru 2 (každá medzi dvoma rôznymi "
        "vrcholmi je tu dvakrát, v oboch smeroch), hrany so smerom 2 (každá je tu raz)\n")))
        << out.toStdString();
}

// A file read as it is tells nothing more.
TEST_F(CliTest, plainFile_hasNoReadingLinesAndNoWarning)
{
    write(QStringLiteral("g.dat"), worked37);
    // The .dat input is turned into JSON first, so the report below is about a file that preved
    // itself wrote.
    ASSERT_EQ(runCli({QStringLiteral("preved"), path("g.dat"), path("g.json")}).exitCode, 0);
    const CliResult r = runCli({QStringLiteral("info"), path("g.json")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_FALSE(r.out.contains("Vypočítané polohy"));
    EXPECT_FALSE(r.out.contains("Orientácia"));
}
} // namespace
