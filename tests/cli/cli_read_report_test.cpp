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
    const QString warning = QStringLiteral("rhk31-graf: varovanie: v súbore „%1“ sa na celé čísla "
                                           "zaokrúhlili ohodnotenia hrán s desatinnou časťou: 2.\n")
                                .arg(path("w.json"));
    for (const QStringList& arguments :
         {QStringList{"info", path("w.json")}, QStringList{"preved", path("w.json"), path("w.dat")},
          QStringList{"nakresli", path("w.json"), path("w.png")}}) {
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.exitCode, 0) << arguments.first().toStdString();
        EXPECT_EQ(QString::fromUtf8(r.err), warning);
    }
    EXPECT_TRUE(QFile::exists(path("w.dat")));
    EXPECT_TRUE(QFile::exists(path("w.png")));
}

// Vertices without a position are laid out; info says how many and by which engine.
TEST_F(CliTest, info_countsComputedPositionsAndNamesTheEngine)
{
    write(QStringLiteral("p.json"),
          "{\"directed\": true, \"multigraph\": false, \"graph\": {}, \"nodes\": ["
          "{\"id\": 0, \"name\": \"A\"}, {\"id\": 1, \"name\": \"B\"}, "
          "{\"id\": 2, \"name\": \"C\", \"x\": 5, \"y\": 6}], "
          "\"links\": [{\"source\": 0, \"target\": 1, \"weight\": 2}]}");
    const CliResult r = runCli({QStringLiteral("info"), path("p.json")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(
        QStringLiteral("  Vypočítané polohy:  2 (rozmiestnil ich Graphviz, algoritmus neato)\n")))
        << r.out.toStdString();
}

// An undirected file's edge between two vertices becomes two; a loop stays one.
TEST_F(CliTest, info_saysTheSourceWasUndirected)
{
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

// A file read as it is tells nothing more.
TEST_F(CliTest, plainFile_hasNoReadingLinesAndNoWarning)
{
    write(QStringLiteral("g.dat"), worked37);
    ASSERT_EQ(runCli({QStringLiteral("preved"), path("g.dat"), path("g.json")}).exitCode, 0);
    const CliResult r = runCli({QStringLiteral("info"), path("g.json")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_FALSE(r.out.contains("Vypočítané polohy"));
    EXPECT_FALSE(r.out.contains("Orientácia"));
}
} // namespace
