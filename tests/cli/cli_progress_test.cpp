#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// What a terminal received, taken apart: each progress line is drawn as "\r<line>\033[K" and
// erased as "\r\033[K" (an empty line here); `rest` is all the text that was not in them.
struct TerminalText
{
    QStringList lines;
    QString rest;
    bool endsErased = false;
};

TerminalText takeApart(const QByteArray& received)
{
    // The terminal sends a line break as "\r\n".
    QByteArray text = received;
    text.replace("\r\n", "\n");
    TerminalText out;
    out.endsErased = text.endsWith("\r\033[K");
    const QByteArray end = "\033[K";
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype start = text.indexOf('\r', at);
        const qsizetype stop = start < 0 ? -1 : text.indexOf(end, start);
        if (stop < 0) {
            out.rest += QString::fromUtf8(text.mid(at));
            break;
        }
        out.rest += QString::fromUtf8(text.mid(at, start - at));
        out.lines << QString::fromUtf8(text.mid(start + 1, stop - start - 1));
        at = stop + end.size();
    }
    return out;
}

// The lines that begin so, without the beginning.
QStringList linesAfter(const QStringList& lines, const QString& beginning)
{
    QStringList out;
    for (const QString& line : lines)
        if (line.startsWith(beginning))
            out << line.mid(beginning.size());
    return out;
}

// Drawing a PDF takes seconds: its line shows a growing percentage, and nothing of it is left on
// the terminal at the end.
TEST_F(CliTest, onATerminal_longDrawingShowsItsPercentage_andErasesTheLine)
{
    // 250,000 edges: several seconds of drawing, where 50,000 can take under one.
    saveLargeGraph(path(QStringLiteral("graf.dat")), 25);
    const CliResult r = runCliOnTerminal(
        {QStringLiteral("nakresli"), path(QStringLiteral("graf.dat")), path("graf.pdf")}, 100);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const TerminalText terminal = takeApart(r.err);
    EXPECT_EQ(terminal.rest, QString());
    EXPECT_TRUE(terminal.endsErased) << r.err.toStdString();

    const QStringList drawing = linesAfter(terminal.lines, QStringLiteral("rhk31-graf: kreslím… "));
    ASSERT_FALSE(drawing.isEmpty()) << r.err.toStdString();
    int before = -1;
    std::set<int> seen;
    for (const QString& shown : drawing) {
        ASSERT_TRUE(shown.endsWith(QStringLiteral(" %"))) << shown.toStdString();
        bool number = false;
        const int percent = shown.chopped(2).toInt(&number);
        ASSERT_TRUE(number) << shown.toStdString();
        EXPECT_GE(percent, before);
        EXPECT_LE(percent, 100);
        before = percent;
        seen.insert(percent);
    }
    EXPECT_GE(seen.size(), 2u) << r.err.toStdString();
}

// While Graphviz lays a graph out, which reports nothing, the spinner still turns; a long
// name loses its beginning so that the line fits the terminal, and a control character in
// it is shown, not obeyed. The line is gone before the warning that follows.
TEST_F(CliTest, onATerminal_layoutTurnsASpinner_inALineThatFits)
{
    const QString name = QString(60, u'a') + QStringLiteral("\x1b[31mgraf.dot");
    write(name, slowLayoutDot());
    constexpr int columns = 70;
    // info lays nothing out; a .dat needs every position.
    const CliResult r =
        runCliOnTerminal({QStringLiteral("preved"), path(name), path("out.dat")}, columns);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const TerminalText terminal = takeApart(r.err);

    const QStringList layout =
        linesAfter(terminal.lines, QStringLiteral("rhk31-graf: rozmiestňujem vrcholy grafu „…"));
    ASSERT_FALSE(layout.isEmpty()) << r.err.toStdString();
    std::set<QString> frames;
    for (const QString& line : terminal.lines) {
        EXPECT_LT(line.toUcs4().size(), columns) << line.toStdString();
        EXPECT_FALSE(line.contains(u'\x1b')) << line.toStdString();
    }
    for (const QString& shown : layout) {
        EXPECT_TRUE(shown.endsWith(QStringLiteral("\\u{1b}[31mgraf.dot“… ") + shown.back()))
            << shown.toStdString();
        frames.insert(shown.back());
    }
    EXPECT_GE(frames.size(), 2u) << r.err.toStdString();

    // The large graph is laid out by the faster engine, which the warning says.
    EXPECT_TRUE(terminal.rest.startsWith(QStringLiteral("rhk31-graf: varovanie: ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.left(r.err.indexOf("rhk31-graf: varovanie: ")).endsWith("\r\033[K"));
}
} // namespace
