#include "cli/cli_runner.h"
#include "model/graph.h"
#include "qtplatform/file_system.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {
// Bytes that steer a terminal: escape (colours, clearing, titles), the one-byte CSI of C1,
// bell, and the bidirectional override that shows the text after it reversed.
const QByteArray steering[] = {"\x1b", "\xc2\x9b", "\x07", "\xe2\x80\xae", "\xe2\x81\xa6"};

void expectNothingSteers(const QByteArray& text)
{
    for (const QByteArray& s : steering)
        EXPECT_FALSE(text.contains(s)) << text.toStdString();
}

struct HostileName
{
    QByteArray name; // as the file holds it
    QString shown;   // as info shows it
    bool inGraphML;  // XML carries no escape character, even written as a reference
};

const HostileName names[] = {
    {"red\x1b[31mtext", QStringLiteral("„red\\u{1b}[31mtext“"), false},
    {"clear\xc2\x9b"
     "2J",
     QStringLiteral("„clear\\u{9b}2J“"), true},
    {"txt.\xe2\x80\xae"
     "fdp",
     QStringLiteral("„txt.\\u{202e}fdp“"), true},
    {"bell\x07", QStringLiteral("„bell\\u{7}“"), false},
    {"iso\xe2\x81\xa6lated\xe2\x81\xa9", QStringLiteral("„iso\\u{2066}lated\\u{2069}“"), true},
    {"Žltý kôň, „ok“ – 100 %", QStringLiteral("„Žltý kôň, „ok“ – 100 %“"), true},
};

class CliHostileName : public CliTest, public ::testing::WithParamInterface<const char*>
{
};

// Each name twice, so that info quotes it among the repeated names; the file keeps the names
// byte for byte.
TEST_P(CliHostileName, info_showsControlsAsEscapes_andTheFileKeepsThem)
{
    const QString format = QString::fromLatin1(GetParam());
    const bool graphML = format == QLatin1String("graphml");
    {
        TGraf g(nullptr);
        for (const HostileName& n : names) {
            if (n.inGraphML || !graphML) {
                g.PridajVrchol(n.name.toStdString(), 10, 10);
                g.PridajVrchol(n.name.toStdString(), 20, 20);
            }
        }
        g.Uloz(toNativePath(path(QStringLiteral("g.dat"))));
    }
    const QString file = path(QStringLiteral("g.") + format);
    if (format != QLatin1String("dat")) {
        const CliResult converted = runCli({QStringLiteral("preved"), path("g.dat"), file});
        ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    }

    const CliResult r = runCli({QStringLiteral("info"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    expectNothingSteers(r.out);
    const QString out = QString::fromUtf8(r.out);
    int vertex = 1;
    for (const HostileName& n : names) {
        if (n.inGraphML || !graphML) {
            EXPECT_TRUE(out.contains(QStringLiteral("      %1 má vrcholy %2, %3\n")
                                         .arg(n.shown)
                                         .arg(vertex)
                                         .arg(vertex + 1)))
                << out.toStdString();
            vertex += 2;
        }
    }

    ASSERT_EQ(runCli({QStringLiteral("preved"), file, path("back.dat")}).exitCode, 0);
    EXPECT_EQ(read(path("back.dat")), read(path("g.dat")));
}

INSTANTIATE_TEST_SUITE_P(Formats, CliHostileName,
                         ::testing::Values("dat", "dot", "graphml", "json"));

// A name quoted in a reader's own message, and a path given on the command line, reach the
// terminal escaped; the message stays one line.
TEST_F(CliTest, messagesQuotingNamesOrPaths_showControlsAsEscapes)
{
    // Two vertices with one id: CSI, then a right-to-left override.
    const QByteArray id = QByteArray("a\xc2\x9b") + "31m\xe2\x80\xae";
    const QByteArray node =
        "<node id=\"" + id + "\"><data key=\"x\">1</data><data key=\"y\">2</data></node>";
    write(QStringLiteral("dup.graphml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
          "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>"
          "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>"
          "<graph edgedefault=\"directed\">" +
              node + node + "</graph></graphml>\n");
    write(QStringLiteral("link.json"),
          "{\"directed\": true, \"nodes\": [{\"id\": \"a\", \"x\": 1, \"y\": 2}], \"links\": "
          "[{\"source\": \"a\", \"target\": \"b\\u001b]0;title\\u0007\"}]}");
    struct Case
    {
        QString file;
        QString shown; // as the message must show the quoted part
    };
    const Case cases[] = {
        {path("dup.graphml"), QStringLiteral("a\\u{9b}31m\\u{202e}")},
        {path("link.json"), QStringLiteral("b\\u{1b}]0;title\\u{7}")},
        {path(QString::fromUtf8("zly\x1b[2J\nriadok.dat")),
         path(QStringLiteral("zly\\u{1b}[2J\\nriadok.dat"))},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli({QStringLiteral("info"), c.file});
        EXPECT_EQ(r.exitCode, 1);
        expectNothingSteers(r.err);
        const QString err = QString::fromUtf8(r.err);
        EXPECT_TRUE(err.contains(c.shown)) << err.toStdString();
        EXPECT_TRUE(err.startsWith(QStringLiteral("rhk31-graf: ")));
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    }
}
} // namespace
