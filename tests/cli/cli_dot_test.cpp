// rhk31-graf on DOT files as other people write them: files it must not open, a nesting that
// Graphviz's parser gives up on, and every example graph that ships with graphviz-doc.

#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using CliDot = CliTest;

// A layout must never open what a file names: were the FIFO opened for reading, the open
// would wait for a writer forever.
TEST_F(CliDot, filesNamedByTheGraphAreNeverOpened)
{
    const QByteArray fifo = path(QStringLiteral("fifo")).toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray folder = dir.path().toLocal8Bit();
    write(QStringLiteral("g.gv"), "digraph { graph [imagepath=\"" + folder + "\", fontpath=\"" +
                                      folder + "\", fontname=\"fifo\"];\n a [image=\"" + fifo +
                                      "\", shape=box];\n b [shape=epsf, " + "shapefile=\"" + fifo +
                                      "\"];\n c [shape=custom, shapefile=\"" + fifo +
                                      "\"];\n a -> b -> c }\n");
    const CliResult r = runCli({QStringLiteral("info"), path(QStringLiteral("g.gv"))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Vrcholy:            3")) << r.out.toStdString();
    // Nothing holds it open for reading either.
    const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(errno, ENXIO);
    if (fd >= 0)
        ::close(fd);
}

// cgraph's parser gives up on thousands of nested braces and returns what it had read: the
// file is refused, not shown in part.
TEST_F(CliDot, nestingTooDeepIsRefused)
{
    write(QStringLiteral("deep.gv"),
          "digraph {\na -> b\n" + QByteArray(3400, '{') + "c" + QByteArray(3400, '}') + "\n}\n");
    const CliResult r = runCli({QStringLiteral("info"), path(QStringLiteral("deep.gv"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(
        QStringLiteral("nie je platný súbor DOT: Graphviz súbor odmietol na riadku 3")))
        << r.err.toStdString();
}

// Every example graph of graphviz-doc is summarised and drawn, without a word on stderr.
TEST_F(CliDot, graphvizExamplesAreSummarisedAndDrawn)
{
    const QString examples = QStringLiteral("/usr/share/doc/graphviz/examples/graphs");
    ASSERT_TRUE(QDir(examples).exists()) << "graphviz-doc is not installed";
    int files = 0;
    QDirIterator it(examples, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString file = it.next();
        QString name = it.fileName();
        if (name.endsWith(QStringLiteral(".gz"))) {
            QProcess gzip;
            gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), file});
            ASSERT_TRUE(gzip.waitForFinished(60000));
            name.chop(3);
            write(name, gzip.readAllStandardOutput());
            file = path(name);
        }
        if (!name.endsWith(QStringLiteral(".gv")))
            continue;
        ++files;
        const CliResult info = runCli({QStringLiteral("info"), file});
        EXPECT_EQ(info.exitCode, 0) << name.toStdString() << ": " << info.err.toStdString();
        EXPECT_TRUE(info.err.isEmpty()) << name.toStdString() << ": " << info.err.toStdString();
        const QString png = path(name + QStringLiteral(".png"));
        const CliResult draw = runCli({QStringLiteral("nakresli"), file, png});
        EXPECT_EQ(draw.exitCode, 0) << name.toStdString() << ": " << draw.err.toStdString();
        EXPECT_TRUE(draw.err.isEmpty()) << name.toStdString() << ": " << draw.err.toStdString();
        EXPECT_FALSE(QImage(png).isNull()) << name.toStdString();
    }
    EXPECT_GT(files, 50);
}
} // namespace
