// Outputs that cannot be written say so and end 1; an output in place ends the run 0,
// whatever signal comes after it.

#include "cli/cli_runner.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {
TEST_F(CliTest, standardOutputOnAFullDisk_endsOneWithAMessage)
{
    write(QStringLiteral("g.dat"), worked37);
    const CliResult r = runCliThroughShell(QStringLiteral(R"(exec "$0" "$@" > /dev/full)"),
                                           {QStringLiteral("info"), path(QStringLiteral("g.dat"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(r.err),
              QStringLiteral("rhk31-graf: Výsledok sa nepodarilo vypísať na štandardný výstup (na "
                             "disku nie je miesto).\n"));
}

// A reader that has what it wanted (| head) ends the program quietly, by SIGPIPE, as it
// ends other programs of the shell.
TEST_F(CliTest, readerThatStopsEarly_endsTheRunQuietly)
{
    saveLargeGraph(path(QStringLiteral("g.dat"))); // a table far longer than a pipe holds
    const CliResult r = runCliThroughShell(
        QStringLiteral(R"({ "$0" "$@"; echo "exit $?" >&2; } | head -c 1 > /dev/null)"),
        {QStringLiteral("spusti"), QStringLiteral("do-sirky"), path(QStringLiteral("g.dat")),
         QStringLiteral("--od"), QStringLiteral("1")});
    EXPECT_EQ(r.err, QByteArray("exit 141\n")); // 128 + SIGPIPE, and nothing said
}

// Beyond the user's limit on a file's size the write fails with a message, instead of the
// program being killed by SIGXFSZ; nothing is left of the output.
TEST_F(CliTest, fileLargerThanTheUsersLimit_isRefusedWithAMessage)
{
    saveLargeGraph(path(QStringLiteral("g.dat")));
    const QString output = path(QStringLiteral("g.json"));
    const CliResult r =
        runCliThroughShell(QStringLiteral(R"(ulimit -f 64 && exec "$0" "$@")"),
                           {QStringLiteral("preved"), path(QStringLiteral("g.dat")), output});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(
        QString::fromUtf8(r.err).contains(QStringLiteral("bol by väčší, ako systém dovoľuje")))
        << r.err.toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("g.dat")});
}

// A picture that the disk cannot take is told of in Slovak alone: the PNG library's own
// English "Write Error" never reaches the user.
TEST_F(CliTest, pngOnAFullDisk_saysSoInSlovakOnly)
{
    saveLargeGraph(path(QStringLiteral("g.dat")));
    const CliResult r = runCliThroughShell(
        QStringLiteral(R"(ulimit -f 16 && exec "$0" "$@")"),
        {QStringLiteral("nakresli"), path(QStringLiteral("g.dat")), path(QStringLiteral("g.png"))});
    EXPECT_EQ(r.exitCode, 1);
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("rhk31-graf: Do súboru „")) &&
                err.contains(QStringLiteral("bol by väčší, ako systém dovoľuje")))
        << r.err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("g.dat")});
}

// Once the picture is in place, Ctrl+C changes nothing: the run prints its result and ends 0
// with the picture whole. The result is longer than a pipe holds and nobody reads it until
// the end, so the program is sure to be still running, after the picture, when the
// interrupt comes.
TEST_F(CliTest, interruptAfterTheOutputIsInPlace_endsZero)
{
    saveLargeGraph(path(QStringLiteral("g.dat")));
    const QString output = path(QStringLiteral("g.png"));
    const CliResult r = runCliInterrupted(
        {QStringLiteral("spusti"), QStringLiteral("do-sirky"), path(QStringLiteral("g.dat")),
         QStringLiteral("--od"), QStringLiteral("1"), QStringLiteral("--obrazok"), output},
        [&](const QStringList&) { return QFileInfo::exists(output); });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The result's last line: it was printed whole.
    EXPECT_TRUE(r.out.contains("Navštívených vrcholov:")) << r.out.right(200).toStdString();
    EXPECT_FALSE(QImage(output).isNull());
}
} // namespace
