#include "cli/cli_runner.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
// When the interrupt comes: while the input is open (before anything is written), or while
// the output's temporary file is (the file being written).
enum class Moment { Reading, Writing };

struct Interruption
{
    const char* command;
    const char* output;
    Moment moment;
    const char* name; // of the case
};

void PrintTo(const Interruption& c, std::ostream* out)
{
    *out << c.command << " " << c.output;
}

class CliInterrupt : public CliTest, public ::testing::WithParamInterface<Interruption>
{
};

// Ctrl+C ends the command with 130, as the shell reports an interrupted program, leaves no
// file (neither the output nor a temporary one) and an output already there as it was.
TEST_P(CliInterrupt, sigint_exits130_andLeavesNoFile)
{
    const Interruption& c = GetParam();
    saveLargeGraph(path(QStringLiteral("graf.dat")));
    const QString input = QFileInfo(path(QStringLiteral("graf.dat"))).canonicalFilePath();
    const QString output = path(QString::fromLatin1(c.output));
    const QString folder = QFileInfo(dir.path()).canonicalFilePath() + u'/';
    const QString outputName = folder + QString::fromLatin1(c.output);
    const auto busy = [&](const QStringList& open) {
        for (const QString& file : open) {
            if (c.moment == Moment::Reading
                    ? file == input
                    : file.startsWith(folder) && file != input && file != outputName)
                return true;
        }
        return false;
    };

    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing output" : "to a new output");
        const QByteArray earlier = "an earlier output, to be kept";
        QFile::remove(output);
        if (existing)
            write(QString::fromLatin1(c.output), earlier);
        const QStringList before = entries();

        const CliResult r = runCliInterrupted(
            {QString::fromLatin1(c.command), path(QStringLiteral("graf.dat")), output}, busy);
        EXPECT_EQ(r.exitCode, 130);
        // No message, and on a pipe no progress line.
        EXPECT_EQ(r.err, QByteArray());
        EXPECT_EQ(entries(), before);
        if (existing) {
            EXPECT_EQ(read(output), earlier);
        }
    }
}

// A PNG of this graph is drawn and encoded quickly: the moment that lasts is the reading.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CliInterrupt,
    ::testing::Values(
        Interruption{"nakresli", "obraz.svg", Moment::Writing, "drawSvg_writing"},
        Interruption{"nakresli", "obraz.pdf", Moment::Writing, "drawPdf_writing"},
        Interruption{"nakresli", "obraz.png", Moment::Reading, "drawPng_reading"},
        Interruption{"preved", "graf.graphml", Moment::Writing, "convertGraphml_writing"},
        Interruption{"preved", "graf.graphml", Moment::Reading, "convertGraphml_reading"}),
    [](const auto& param) { return std::string(param.param.name); });

// Graphviz lays a graph out for seconds without a report: Ctrl+C ends the command there all
// the same, with 130 and before anything is printed, not once the layout is done.
TEST_F(CliTest, interruptDuringLayout_exits130_andPrintsNothing)
{
    // Blanks ahead keep the file open for a while, so that its reading is seen before the
    // layout.
    write(QStringLiteral("graf.dot"),
          QByteArray(qsizetype{8} * 1024 * 1024, ' ') + slowLayoutDot());
    const QString input = QFileInfo(path(QStringLiteral("graf.dot"))).canonicalFilePath();
    bool read = false;
    const CliResult r = runCliInterrupted(
        {QStringLiteral("info"), path(QStringLiteral("graf.dot"))}, [&](const QStringList& open) {
            const bool reading = open.contains(input);
            read = read || reading;
            return read && !reading;
        });
    EXPECT_EQ(r.exitCode, 130);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, QByteArray());
}
} // namespace
