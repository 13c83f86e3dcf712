/*
 * Runs the command-line program with faulty, help and version arguments and checks its exit code,
 * standard output and error output. The faulty command lines sit in one table of cases that a
 * single parameterized test walks through, each run getting an input graph in the test's folder
 * and having to leave no output file there. The exact wording of the ratio messages has its own
 * test. The last group needs no graph: it compares the help text and the manual page with the
 * program's own lists of options and formats, so an addition to either list must reach both texts.
 */
#include "cli/cli_runner.h"
#include "cli/options.h"
#include "exchange/graph_exchange.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {
// One command line the program has to refuse.
struct UsageCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* what;
    // File names are written bare here; the test puts them into its own folder.
    QStringList arguments;
};

// Test names say the case; gtest prints the parameter by it too.
void PrintTo(const UsageCase& c, std::ostream* out)
{
    *out << c.what;
}

class CliUsage : public CliTest, public ::testing::WithParamInterface<UsageCase>
{
};

TEST_P(CliUsage, wrongUsage_exits2_withHintAndNoOutput)
{
    // The input exists in every case, so a refusal comes from the arguments and not from a missing
    // g.dat. The case vertexBeyondGraph also counts on this graph having fewer than three
    // vertices.
    write(QStringLiteral("g.dat"), worked37);
    QStringList arguments;
    // Only words ending in .dat or .png become paths; commands, options and values such as 10x10
    // pass unchanged.
    for (const QString& a : GetParam().arguments)
        arguments << (a.endsWith(QLatin1String(".dat")) || a.endsWith(QLatin1String(".png"))
                          ? path(a)
                          : a);
    const CliResult r = runCli(arguments);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("rhk31-graf: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("rhk31-graf --help")) << r.err.toStdString();
    // Neither file was there before the run, so finding one would mean that a refused command
    // still wrote its result.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("o.png"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("o.dat"))));
}

// Some cases fail only in combination: 9000 pixels is an allowed width, but at ratio 2 it gives
// 18000, above the limit of 16384. Likewise --rozmer is a known option, yet preved refuses it
// without --prisposob and refuses --mierka even with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{"noCommand", {}}, UsageCase{"unknownCommand", {"kresli", "g.dat", "o.png"}},
        UsageCase{"infoWithoutFile", {"info"}},
        UsageCase{"infoWithTwoFiles", {"info", "g.dat", "o.dat"}},
        UsageCase{"convertWithOneFile", {"preved", "g.dat"}},
        UsageCase{"drawWithThreeFiles", {"nakresli", "g.dat", "o.png", "o.dat"}},
        UsageCase{"unknownLongOption", {"info", "g.dat", "--podrobne"}},
        UsageCase{"unknownShortOption", {"-x", "info", "g.dat"}},
        UsageCase{"drawOptionOnInfo", {"info", "g.dat", "--rozmer", "10x10"}},
        UsageCase{"drawOptionOnConvert", {"preved", "g.dat", "o.dat", "--oznac", "1"}},
        UsageCase{"sizeWithoutValue", {"nakresli", "g.dat", "o.png", "--rozmer"}},
        UsageCase{"sizeWithoutHeight", {"nakresli", "g.dat", "o.png", "--rozmer", "706"}},
        UsageCase{"sizeZero", {"nakresli", "g.dat", "o.png", "--rozmer", "0x493"}},
        UsageCase{"sizeNegative", {"nakresli", "g.dat", "o.png", "--rozmer=-5x10"}},
        UsageCase{"sizeTooLarge", {"nakresli", "g.dat", "o.png", "--rozmer", "20000x10"}},
        UsageCase{"sizeNotNumbers", {"nakresli", "g.dat", "o.png", "--rozmer", "axb"}},
        UsageCase{"vertexZero", {"nakresli", "g.dat", "o.png", "--oznac", "0"}},
        UsageCase{"vertexNotNumber", {"nakresli", "g.dat", "o.png", "--oznac", "A"}},
        UsageCase{"vertexBeyondGraph", {"nakresli", "g.dat", "o.png", "--oznac", "3"}},
        UsageCase{"ratioZero", {"nakresli", "g.dat", "o.png", "--mierka", "0"}},
        UsageCase{"ratioNotNumber", {"nakresli", "g.dat", "o.png", "--mierka", "dva"}},
        UsageCase{"ratioTooLarge", {"nakresli", "g.dat", "o.png", "--mierka", "9"}},
        UsageCase{"ratioTiny", {"nakresli", "g.dat", "o.png", "--mierka", "1e-300"}},
        UsageCase{"ratioBelowAQuarter", {"nakresli", "g.dat", "o.png", "--mierka", "0,2"}},
        UsageCase{"fitOnInfo", {"info", "g.dat", "--prisposob"}},
        UsageCase{"fitWithValue", {"preved", "g.dat", "o.dat", "--prisposob=1"}},
        UsageCase{"sizeOnConvertWithoutFit", {"preved", "g.dat", "o.dat", "--rozmer", "10x10"}},
        UsageCase{"ratioOnConvertWithFit",
                  {"preved", "g.dat", "o.dat", "--prisposob", "--mierka", "2"}},
        UsageCase{"ratioTimesSizeTooLarge",
                  {"nakresli", "g.dat", "o.png", "--rozmer", "9000x10", "--mierka", "2"}},
        UsageCase{"pageOnConvert", {"preved", "g.dat", "o.dat", "--strana", "A4"}},
        UsageCase{"pageWithoutValue", {"nakresli", "g.dat", "o.pdf", "--strana"}},
        UsageCase{"withoutNamesOnInfo", {"info", "g.dat", "--bez-nazvov"}}),
    [](const ::testing::TestParamInfo<UsageCase>& param) { return param.param.what; });

// The message gives the range, and a ratio is shown with every digit it needs.
TEST_F(CliTest, ratioMessages_giveTheRangeAndTheRatioAsGiven)
{
    write(QStringLiteral("g.dat"), worked37);
    struct Case
    {
        QStringList arguments;
        // The text after the program's name, up to the end of the first line.
        QString message;
    };
    // The second ratio gives 16384 x 1.0000001, about 16384.0016, barely over the limit. Rounded
    // to six digits it would be shown as 1, and the message would seem to refuse an allowed size.
    const Case cases[] = {
        {{"--mierka", "1e-300"},
         QStringLiteral("--mierka „1e-300“: čakám pomer pixelov zariadenia, číslo od 0,25 do 8, "
                        "napríklad 2 alebo 1,5.")},
        {{"--rozmer", "16384x10", "--mierka", "1.0000001"},
         QStringLiteral("--rozmer 16384x10 v mierke 1,0000001 dáva obrázok širší alebo vyšší "
                        "ako 16384 pixelov.")},
    };
    for (const Case& c : cases) {
        const CliResult r =
            runCli(QStringList{"nakresli", path("g.dat"), path("o.png")} + c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        // The line break belongs to the comparison, so nothing may follow the message on its line;
        // the lines after it are left open.
        EXPECT_TRUE(
            QString::fromUtf8(r.err).startsWith(QStringLiteral("rhk31-graf: %1\n").arg(c.message)))
            << r.err.toStdString();
    }
}

TEST(CliHelp, help_printsSlovakUsageOfEveryCommandToStdout)
{
    // The last case names a command without its files: asking for help has to win over the missing
    // arguments.
    for (const QStringList& arguments : {
             QStringList{"--help"},
             QStringList{"-h"},
             QStringList{"nakresli", "--help"},
         }) {
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.exitCode, 0) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        const QString text = QString::fromUtf8(r.out);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Použitie: rhk31-graf PRÍKAZ")));
        for (const char* expected : {"info SÚBOR", "preved VSTUP VÝSTUP", "nakresli VSTUP VÝSTUP",
                                     "--rozmer ŠxV", "--oznac N", "--mierka K", "--version"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // The accented words do not contain these, so a match means that a spelling without
        // accents slipped into the text.
        for (const char* unaccented : {"SUBOR", "VYSTUP"})
            EXPECT_FALSE(text.contains(QLatin1String(unaccented))) << unaccented;
    }
}

// The manual page is written by hand: every option the program declares stands in --help and
// in it.
TEST(CliHelp, helpAndManualPage_nameEveryDeclaredOption)
{
    // The macro must expand to a string literal, as QStringLiteral takes nothing else.
    QFile file(QStringLiteral(RHK31_MANUAL_PAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // groff writes a hyphen that must stay one as "\\-".
    const QString manual =
        QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}).out);
    for (const OptionDeclaration& d : optionDeclarations()) {
        // An option may have several names, and both texts must give each of them.
        for (const QString& name : d.parsed.names()) {
            const QString written =
                (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            // The name must stand by itself: -h inside --help does not count, since a hyphen
            // precedes it and a letter follows.
            const QRegularExpression alone(
                QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(written)));
            EXPECT_TRUE(help.contains(alone)) << "--help lacks " << written.toStdString();
            EXPECT_TRUE(manual.contains(alone))
                << "the manual page lacks " << written.toStdString();
        }
    }
}

// Every format the program reads, by each extension that chooses it, stands in --help and in
// the manual page.
TEST(CliHelp, helpAndManualPage_nameEveryFormatsExtension)
{
    QFile file(QStringLiteral(RHK31_MANUAL_PAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}).out);
    for (const GraphFormatName& f : graphFormats()) {
        for (const std::string& extension : f.extensions) {
            // An extension inside a file name such as graf.dat does not count, but one followed by
            // a full stop or a comma does.
            const QRegularExpression alone(
                QStringLiteral("(?<![\\w.])%1(?!\\w)")
                    .arg(QRegularExpression::escape(QString::fromStdString(extension))));
            EXPECT_TRUE(help.contains(alone)) << "--help lacks " << extension;
            EXPECT_TRUE(manual.contains(alone)) << "the manual page lacks " << extension;
        }
    }
}

TEST(CliHelp, version_printsNameAndProjectVersion)
{
    const CliResult r = runCli({QStringLiteral("--version")});
    EXPECT_EQ(r.exitCode, 0);
    // The version macro is joined to its neighbours as a string literal, and the whole output must
    // be this one line.
    EXPECT_EQ(r.out, QByteArray("rhk31-graf " RHK31_PROJECT_VERSION "\n"));
    EXPECT_TRUE(r.err.isEmpty());
}
} // namespace
