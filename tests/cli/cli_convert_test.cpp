#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {
// Vertex names the text formats must carry unchanged: blanks, quotes, markup characters,
// a newline, Slovak letters; with a self-loop and parallel edges.
const QByteArray awkward = [] {
    QByteArray b;
    auto int32 = [&](qint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((quint32(v) >> (8 * i)) & 0xFF));
    };
    const QByteArray names[] = {"dva slova",     "\"u\" 'v'",      "<a&b>",
                                "riadok\ndruhy", "Žltý kôň ďateľ", ""};
    int32(6);
    qint32 x = -3;
    for (const QByteArray& n : names) {
        b.append(char(n.size()));
        b.append(n);
        int32(x *= -7);
        int32(x / 2 + 11);
    }
    // Grouped by source in the order of the vertices, as the file keeps them.
    const qint32 edges[][3] = {{1, 2, 5},         {1, 2, 5}, {1, 1, 0},
                               {3, 6, -9},        {4, 5, 1}, {4, 4, -2147483647 - 1},
                               {6, 3, 2147483647}};
    for (const auto& e : edges) {
        int32(e[0]);
        int32(e[1]);
        int32(e[2]);
    }
    return b;
}();

class CliConvert : public CliTest, public ::testing::WithParamInterface<const char*>
{
};

// .dat -> format -> .dat gives back the same bytes.
TEST_P(CliConvert, roundTrip_givesBackTheSameBytes)
{
    const QString via = path(QStringLiteral("via.") + QString::fromLatin1(GetParam()));
    for (const QByteArray& original : {worked37, awkward, QByteArray(4, '\0')}) {
        write(QStringLiteral("in.dat"), original);
        const CliResult there = runCli({QStringLiteral("preved"), path("in.dat"), via});
        ASSERT_EQ(there.exitCode, 0) << there.err.toStdString();
        EXPECT_TRUE(there.out.isEmpty());
        EXPECT_TRUE(there.err.isEmpty());
        const CliResult back = runCli({QStringLiteral("preved"), via, path("back.dat")});
        ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
        EXPECT_EQ(read(path("back.dat")).toHex(), original.toHex());
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CliConvert,
                         ::testing::Values("dat", "dot", "gv", "graphml", "json", "gml"),
                         [](const auto& param) { return std::string(param.param); });

TEST_F(CliConvert, unknownOutputFormat_isRefusedBeforeAnythingIsWritten)
{
    write(QStringLiteral("in.dat"), worked37);
    for (const char* name : {"out.xyz", "out.png", "out"}) {
        const CliResult r = runCli({QStringLiteral("preved"), path("in.dat"), path(name)});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(path(name))) << r.err.toStdString();
        EXPECT_EQ(entries(), QStringList{QStringLiteral("in.dat")});
    }
}

// Whatever is refused, an output that is already there keeps its bytes, and nothing else
// appears beside it.
TEST_F(CliConvert, refusal_leavesExistingOutputUntouched)
{
    write(QStringLiteral("damaged.dat"), worked37.left(30));
    write(QStringLiteral("in.xyz"), worked37);
    write(QStringLiteral("out.dat"), "previous content");
    const QStringList before = entries();
    for (const char* input : {"damaged.dat", "in.xyz", "missing.dat"}) {
        const CliResult r = runCli({QStringLiteral("preved"), path(input), path("out.dat")});
        EXPECT_EQ(r.exitCode, 1) << input;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(path(input))) << r.err.toStdString();
        EXPECT_EQ(read(path("out.dat")), QByteArray("previous content"));
        EXPECT_EQ(entries(), before);
    }
}

// graph6's family keeps only the edges: weights other than 1 are warned of; a directed graph
// is refused as .g6 with the format that carries it named, and nothing is written.
TEST_F(CliConvert, graph6Formats_warnOfLostWeightsAndRefuseADirectedGraph)
{
    const QString symmetric = saved(QStringLiteral("u.dat"), [](TGraf& g) {
        g.PridajVrchol("A", 10, 10);
        g.PridajVrchol("B", 50, 10);
        g.PridajHranu(g.DajVrchol(1), g.DajVrchol(2), 3);
        g.PridajHranu(g.DajVrchol(2), g.DajVrchol(1), 3);
    });
    const CliResult r = runCli({QStringLiteral("preved"), symmetric, path("u.s6")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.err),
              QStringLiteral("rhk31-graf: varovanie: formát súboru „%1“ nezapisuje ohodnotenia "
                             "hrán; hrany s ohodnotením iným ako 1 (2) ho v ňom nemajú.\n")
                  .arg(path("u.s6")));
    EXPECT_EQ(read(path("u.s6")), QByteArray(">>sparse6<<:An\n"));

    write(QStringLiteral("in.dat"), worked37);
    const CliResult refused = runCli({QStringLiteral("preved"), path("in.dat"), path("d.g6")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(refused.err).contains(QStringLiteral(".d6 (digraph6)")))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("d.g6")));
}

TEST_F(CliConvert, outputThatIsAFolder_isRefusedInSlovak)
{
    write(QStringLiteral("in.dat"), worked37);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    const CliResult r = runCli({QStringLiteral("preved"), path("in.dat"), path("folder.dat")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(r.err),
              QStringLiteral("rhk31-graf: Súbor „%1“ sa nedá zapísať: je to priečinok.\n")
                  .arg(path("folder.dat")));
}
// The text formats refuse a name that is not UTF-8 rather than change it.
TEST_F(CliConvert, nameATextFormatCannotCarry_isRefusedWithNoOutput)
{
    QByteArray bytes = worked37;
    bytes[5] = '\xff'; // the name of vertex 1
    write(QStringLiteral("in.dat"), bytes);
    for (const char* out : {"out.graphml", "out.json"}) {
        const CliResult r = runCli({QStringLiteral("preved"), path("in.dat"), path(out)});
        EXPECT_EQ(r.exitCode, 1) << out;
        const QString err = QString::fromUtf8(r.err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("rhk31-graf: "))) << err.toStdString();
        EXPECT_TRUE(err.contains(path(out))) << err.toStdString();
        EXPECT_EQ(entries(), QStringList{QStringLiteral("in.dat")});
    }
}
} // namespace
