/*
 * Puts something other than a regular file, or nothing, at a path and checks that the command-line
 * program exits with 1 and names the reason in an exact Slovak message. Two value-parameterized
 * suites share one table row type and one fixture that builds the obstacle, once as the input of a
 * command and once as its output. A last test covers names that consist only of an extension,
 * where the refusal comes from the name itself. The output cases and that last test also compare
 * the folder's entries, so a stray file fails them.
 */
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// What stands at a name of the folder.
enum class Make { LinkLoop, Fifo, LinkToDevice, DanglingLink, Nothing };

struct RefusedFile
{
    // Becomes the last part of the generated test name, so it must be unique within its list and
    // hold only characters GoogleTest accepts there.
    const char* what;
    // Relative to the test's folder. Its extension matters: the rows use known ones, so that the
    // kind of file is refused and not the format.
    const char* name;
    Make make;
    const char* reason; // the end of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusedFile& c, std::ostream* out)
{
    *out << c.what;
}

class CliRefusedFile : public CliTest, public ::testing::WithParamInterface<RefusedFile>
{
protected:
    // A failed ASSERT here leaves only this function; the calling test still runs on.
    void make(const RefusedFile& c)
    {
        const QByteArray at = QFile::encodeName(path(QString::fromUtf8(c.name)));
        switch (c.make) {
        case Make::LinkLoop: // two links naming each other
            // A relative link target is resolved from the link's own folder: in.dat leads to
            // loop-b.dat, which leads back to in.dat, so following them never ends at a file.
            ASSERT_EQ(::symlink("loop-b.dat", at.constData()), 0);
            ASSERT_EQ(::symlink(c.name, QFile::encodeName(path("loop-b.dat")).constData()), 0);
            break;
        case Make::Fifo:
            // Nothing ever writes to it, so a plain blocking open for reading would hang the test
            // instead of failing it.
            ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
            break;
        case Make::LinkToDevice:
            // A link stands in for a device node, which takes privileges to create; the expected
            // reason therefore describes the link's target.
            ASSERT_EQ(::symlink("/dev/null", at.constData()), 0);
            break;
        case Make::DanglingLink:
            ASSERT_EQ(::symlink("nowhere.dat", at.constData()), 0);
            break;
        case Make::Nothing:
            break;
        }
    }
};

// Its own class because GoogleTest ties a parameter list to the fixture's name; input and output
// need different rows.
class CliRefusedInput : public CliRefusedFile
{
};

// The message says what the input is, not that it is missing or cannot be opened.
TEST_P(CliRefusedInput, info_saysWhatTheFileIs)
{
    const RefusedFile& c = GetParam();
    make(c);
    const QString file = path(QString::fromUtf8(c.name));
    const CliResult r = runCli({QStringLiteral("info"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    // Both values go into one arg call, so a percent sign in the path is not taken for the next
    // placeholder.
    EXPECT_EQ(
        QString::fromUtf8(r.err),
        QStringLiteral("rhk31-graf: Súbor „%1“ %2.\n").arg(file, QString::fromUtf8(c.reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefusedInput,
    ::testing::Values(RefusedFile{"linkLoop", "in.dat", Make::LinkLoop,
                                  "je to slučka symbolických odkazov"},
                      RefusedFile{"fifo", "in.json", Make::Fifo, "je to rúra (FIFO)"},
                      RefusedFile{"device", "in.dot", Make::LinkToDevice, "je to zariadenie"},
                      RefusedFile{"danglingLink", "in.graphml", Make::DanglingLink,
                                  "je symbolický odkaz na súbor, ktorý neexistuje"},
                      RefusedFile{"missing", "in.dat", Make::Nothing, "neexistuje"}),
    [](const ::testing::TestParamInfo<RefusedFile>& param) { return param.param.what; });

class CliRefusedOutput : public CliRefusedFile
{
};

// Converted or drawn, an output that cannot be written is named with what it is, and nothing
// is left beside it.
TEST_P(CliRefusedOutput, saysWhatTheOutputIs)
{
    const RefusedFile& c = GetParam();
    write(QStringLiteral("g.dat"), worked37);
    make(c);
    // Taken after the obstacle is made, so that it counts as already there.
    const QStringList before = entries();
    const QString file = path(QString::fromUtf8(c.name));
    // The extension picks the command: out.png is drawn, the other names are converted.
    const bool picture = file.endsWith(QLatin1String(".png"));
    const CliResult r = runCli({picture ? QStringLiteral("nakresli") : QStringLiteral("preved"),
                                path(QStringLiteral("g.dat")), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(r.err),
              QStringLiteral("rhk31-graf: Súbor „%1“ sa nedá zapísať: %2.\n")
                  .arg(file, QString::fromUtf8(c.reason)));
    EXPECT_EQ(entries(), before);
}

// In the missingFolder row nothing is created, so the folder nie in the path is what is absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefusedOutput,
    ::testing::Values(RefusedFile{"linkLoop", "out.dat", Make::LinkLoop,
                                  "je to slučka symbolických odkazov"},
                      RefusedFile{"fifo", "out.json", Make::Fifo, "je to rúra (FIFO)"},
                      RefusedFile{"device", "out.dot", Make::LinkToDevice, "je to zariadenie"},
                      RefusedFile{"pictureToFifo", "out.png", Make::Fifo, "je to rúra (FIFO)"},
                      RefusedFile{"missingFolder", "nie/out.graphml", Make::Nothing,
                                  "jeho priečinok neexistuje"}),
    [](const ::testing::TestParamInfo<RefusedFile>& param) { return param.param.what; });

// ".dat" is a hidden file without an extension, not a .dat file without a name: it is refused
// as such, input or output.
TEST_F(CliTest, nameThatIsOnlyAnExtension_isToldItHasNoName)
{
    // The content is a graph that other tests convert, so only the name can cause the refusal.
    write(QStringLiteral(".dat"), worked37);
    write(QStringLiteral("g.dat"), worked37);
    // Compared word for word, so a format added, dropped or reordered in the program's list has to
    // be changed here too. Only the graph messages end with it; the picture message has its own
    // list.
    const QString known = QStringLiteral("(poznám .dat, .dot, .gv, .graphml, .gexf, .json, .csv, "
                                         ".tsv, .edgelist, .ncol, .txt, .tgf, .gml, .net, .g6, "
                                         ".s6 a .d6).\n");
    struct Case
    {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{"info", path(".dat")},
         QStringLiteral("Súbor „%1“ nemá príponu, podľa ktorej by sa určil formát grafu: názov "
                        "„.dat“ je len prípona bez mena ")
                 .arg(path(".dat")) +
             known},
        {{"preved", path("g.dat"), path(".json")},
         QStringLiteral("Súbor „%1“ nemá príponu, podľa ktorej by sa určil formát grafu: názov "
                        "„.json“ je len prípona bez mena ")
                 .arg(path(".json")) +
             known},
        {{"nakresli", path("g.dat"), path(".png")},
         QStringLiteral("Súbor „%1“ nemá meno, len príponu: obrázok viem uložiť len ako .png"
                        ", .svg, .pdf alebo .tex, napríklad graf.png.\n")
             .arg(path(".png"))},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("rhk31-graf: ") + c.message);
        EXPECT_TRUE(r.out.isEmpty());
        // Neither .json nor .png may appear, and the two files written above must still be there.
        EXPECT_EQ(entries(), (QStringList{".dat", "g.dat"}));
    }
}
} // namespace
