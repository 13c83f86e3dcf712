/*
 * Runs the info command on graph files and checks its exit code, standard output and standard
 * error. A readable file gives exit 0 and a report that is compared with text in the test or
 * beside the golden file; the long list is checked by pieces. A refused file gives exit 1, an
 * empty standard output and a message. For damaged files the window loads the same bytes first,
 * and the message it recorded becomes the one expected from the command.
 */
#include "cli/cli_runner.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>

namespace {
using CliInfo = CliTest;

TEST_F(CliInfo, workedExample_printsCountsRangesAndBox)
{
    write(QStringLiteral("g.dat"), worked37);
    const CliResult r = runCli({QStringLiteral("info"), path(QStringLiteral("g.dat"))});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    // One edge of weight 5 is both the lightest and the heaviest, so the range reads from 5 to 5.
    // A list with no entries prints "žiadne" in place of a count.
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("Graf zo súboru „%1“\n"
                                                       "  Vrcholy:            2\n"
                                                       "  Hrany:              1\n"
                                                       "  Ohodnotenia hrán:   od 5 do 5\n"
                                                       "  Polohy vrcholov:    x od 10 do 30, y "
                                                       "od 20 do 40\n"
                                                       "  Opakované názvy:    žiadne\n"
                                                       "  Slučky:             žiadne\n"
                                                       "  Rovnobežné hrany:   žiadne\n")
                                            .arg(path(QStringLiteral("g.dat"))));
}

// Files in golden/ with their whole expected report beside them: NAME.info is the standard
// output, NAME.err the standard error (none: empty). The report names the file as given.
class CliInfoGolden : public ::testing::TestWithParam<const char*>
{
};

TEST_P(CliInfoGolden, printsTheWholeExpectedReport)
{
    const QString name = QString::fromLatin1(GetParam());
    const QString file = QStringLiteral(RHK31_CLI_GOLDEN "/") + name;
    // A file that cannot be opened reads as empty, which is how a missing NAME.err comes to demand
    // silence on standard error.
    const auto expected = [&](const char* suffix) {
        QFile f(file + QLatin1String(suffix));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const CliResult r = runCli({QStringLiteral("info"), file});
    EXPECT_EQ(r.exitCode, 0);
    // The command gets the full path and repeats it in its report. Cutting it back to the bare
    // name keeps the golden texts independent of the folder they lie in.
    EXPECT_EQ(QString::fromUtf8(r.out).replace(file, name), expected(".info"));
    EXPECT_EQ(QString::fromUtf8(r.err).replace(file, name), expected(".err"));
}

INSTANTIATE_TEST_SUITE_P(Files, CliInfoGolden,
                         ::testing::Values("empty.dat", "undirected.dot", "weights.json",
                                           "repeated.graphml"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so empty.dat becomes empty_dat.
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(CliInfo, repeatedNamesLoopsAndParallelEdges_areListedWithPositionsAndNames)
{
    const QString file = saved(QStringLiteral("p.dat"), [](TGraf& g) {
        g.PridajVrchol("A", -5, 7);
        g.PridajVrchol("Š\nx\xff", 300, -40); // newline and a byte that is not UTF-8
        g.PridajVrchol("A", 12, 900);
        g.PridajVrchol("C", 0, 0);
        g.PridajVrchol("Š\nx\xff", 1, 1);
        // Vertices are numbered from 1 in the order of adding: 1 and 3 share the name "A", 2 and 5
        // the name with the newline, and 4 is "C".
        TVrchol* a = g.DajVrchol(1);
        TVrchol* s = g.DajVrchol(2);
        TVrchol* c = g.DajVrchol(4);
        // The weights 3, -2, 8, 0, 4 and 1 give the range -2 to 8. Three edges lead from a to s
        // and two from c to c, which makes two parallel groups; the single loop on a is in
        // neither. The two loops on c count twice over, as loops and as parallel edges.
        g.PridajHranu(a, s, 3);
        g.PridajHranu(a, a, -2);
        g.PridajHranu(a, s, 8);
        g.PridajHranu(c, c, 0);
        g.PridajHranu(c, c, 4);
        g.PridajHranu(a, s, 1);
    });
    const CliResult r = runCli({QStringLiteral("info"), file});
    EXPECT_EQ(r.exitCode, 0);
    // The newline and the stray byte must come out as the visible text \n and \xFF, so that a name
    // can neither break a line of the report nor put invalid UTF-8 in it.
    EXPECT_EQ(QString::fromUtf8(r.out),
              QStringLiteral("Graf zo súboru „%1“\n"
                             "  Vrcholy:            5\n"
                             "  Hrany:              6\n"
                             "  Ohodnotenia hrán:   od -2 do 8\n"
                             "  Polohy vrcholov:    x od -5 do 300, y od -40 do 900\n"
                             "  Opakované názvy:    2\n"
                             "      „A“ má vrcholy 1, 3\n"
                             "      „Š\\nx\\xFF“ má vrcholy 2, 5\n"
                             "  Slučky:             3\n"
                             "      vrchol 1 „A“, ohodnotenie -2\n"
                             "      vrchol 4 „C“, ohodnotenie 0\n"
                             "      vrchol 4 „C“, ohodnotenie 4\n"
                             "  Rovnobežné hrany:   2\n"
                             "      3× z vrchola 1 „A“ do vrchola 2 „Š\\nx\\xFF“\n"
                             "      2× z vrchola 4 „C“ do vrchola 4 „C“\n")
                  .arg(file));
}

TEST_F(CliInfo, longLists_stopAfterTwentyEntriesButCountAll)
{
    const QString file = saved(QStringLiteral("l.dat"), [](TGraf& g) {
        g.PridajVrchol("V", 0, 0);
        // The weight of each loop is its order, 0 to 24, so the last one listed tells where the
        // list was cut.
        for (int i = 0; i < 25; ++i)
            g.PridajHranu(g.DajVrchol(1), g.DajVrchol(1), i);
    });
    const CliResult r = runCli({QStringLiteral("info"), file});
    const QString text = QString::fromUtf8(r.out);
    EXPECT_TRUE(text.contains(QStringLiteral("  Slučky:             25\n")));
    // Twenty entries carry the weights 0 to 19, and the remaining 25 - 20 = 5 are only counted.
    EXPECT_TRUE(text.contains(QStringLiteral("ohodnotenie 19\n      … a ďalšie (5)\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("ohodnotenie 20\n")));
    // The 25 loops share both ends, so they form one parallel group, a single entry that the limit
    // does not shorten.
    EXPECT_TRUE(text.contains(QStringLiteral("25× z vrchola 1 „V“ do vrchola 1 „V“\n")));
}

TEST_F(CliInfo, missingOrUnknownFile_isRefusedNamingTheFile)
{
    // The content is a valid graph, which leaves the extension as the only ground for refusal.
    write(QStringLiteral("g.xyz"), worked37);
    struct Case
    {
        QString file;
        const char* fault;
    };
    // A folder with a known extension gets past the check of the format, so its own message is
    // reached.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("priecinok.dat")));
    // No file "g" is created either, yet the message expected is about the extension: that fault
    // is reported ahead of the missing file.
    for (const Case& c : {Case{path(QStringLiteral("nie.dat")), "neexistuje"},
                          Case{path(QStringLiteral("priecinok.dat")), "je to priečinok"},
                          Case{path(QStringLiteral("g.xyz")), "neznámy formát"},
                          Case{path(QStringLiteral("g")), "nemá príponu"}}) {
        const CliResult r = runCli({QStringLiteral("info"), c.file});
        EXPECT_EQ(r.exitCode, 1) << c.file.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        const QString err = QString::fromUtf8(r.err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("rhk31-graf: ")));
        EXPECT_TRUE(err.contains(QStringLiteral("„%1“").arg(c.file))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.fault))) << err.toStdString();
        // The arguments themselves are right, so the message must not send the user to the help.
        EXPECT_FALSE(err.contains(QStringLiteral("--help")));
    }
}

// A damaged file gets word for word the message the window shows when it loads it.
class CliDamagedFile : public WindowTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // WindowTest is the base here, not CliTest, so the folder for the damaged file is declared in
    // this class.
    QTemporaryDir dir;
};

TEST_P(CliDamagedFile, info_exits1_withTheWindowsMessage)
{
    const QString file = dir.filePath(QStringLiteral("poskodeny.dat"));
    {
        // The block closes the file at its end, so the bytes are on disk before the window and the
        // command read them.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex(GetParam()));
    }
    // The chosen file and the answer to the error are queued before the click, because loading
    // asks for both.
    prompts.files.push_back(file);
    prompts.errorChoices.push_back(ErrorChoice::Continue);
    form->ButtonNacitaj->click();
    // Stops the test unless there is exactly one message, since errors[0] is read below.
    ASSERT_EQ(prompts.errors.size(), 1);

    const CliResult r = runCli({QStringLiteral("info"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("rhk31-graf: ") + prompts.errors[0] + "\n");
}

// The hex text serves as the case's name as well, which works because it has only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, CliDamagedFile,
                         ::testing::Values("0200",                             // short header
                                           "feffffff",                         // negative count
                                           "0200000001410a000000140000000142", // cut vertex
                                           "01000000014101000000010000000100000002000000"
                                           "07000000", // bad target
                                           "01000000014101000000010000000100000001"),
                         [](const auto& param) { return std::string(param.param); });
} // namespace
