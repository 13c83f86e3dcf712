#include "cli/cli_runner.h"

#include <gtest/gtest.h>

namespace {
constexpr std::int64_t megabyte = 1 << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true; // the sanitizer reserves more address space than any limit
#else
constexpr bool sanitized = false;
#endif

// Runs out of memory at every step of drawing a picture: each limit either gives the whole
// picture or ends with the program's message, the earlier output untouched.
class CliMemory : public CliTest
{
protected:
    void SetUp() override
    {
        if (sanitized)
            GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
        // Drawing its 10,000 vertices and 50,000 edges takes more than reading them.
        saveLargeGraph(path(QStringLiteral("graf.dat")));
    }

    // The smallest limit, in steps of `step`, under which the command succeeds.
    std::int64_t smallestLimit(const QStringList& arguments, std::int64_t step)
    {
        for (std::int64_t limit = 32 * megabyte; limit <= 2048 * megabyte; limit += step) {
            if (runCliWithin(limit, arguments).exitCode == 0)
                return limit;
        }
        ADD_FAILURE() << arguments.join(u' ').toStdString() << " fails within 2 GB";
        return 2048 * megabyte;
    }
};

TEST_F(CliMemory, everyLimitGivesThePictureOrTheMessageAndKeepsTheOldOne)
{
    struct Case
    {
        const char* output;
        QStringList options;
    };
    // From where the program starts at all: below, the system cannot load it.
    const std::int64_t step = 16 * megabyte;
    const std::int64_t start = smallestLimit({QStringLiteral("--version")}, step);
    for (const Case& c : {Case{"graf.png", {}}, Case{"graf.svg", {}}, Case{"graf.pdf", {}},
                          // A bitmap of 8000 x 8000 pixels: 256 MB.
                          Case{"velky.png", {"--rozmer", "4000x4000", "--mierka", "2"}}}) {
        const QString output = path(QString::fromLatin1(c.output));
        write(QString::fromLatin1(c.output), "old picture");
        const QStringList before = entries();
        const QStringList arguments =
            QStringList{QStringLiteral("nakresli"), path(QStringLiteral("graf.dat")), output} +
            c.options;
        int refused = 0;
        CliResult r;
        for (std::int64_t limit = start; limit < start + 1024 * megabyte; limit += step) {
            r = runCliWithin(limit, arguments);
            if (r.exitCode == 0)
                break;
            ++refused;
            EXPECT_EQ(r.exitCode, 1) << c.output << " at " << limit / megabyte << " MB";
            EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("rhk31-graf: Nedostatok pamäte.\n"))
                << c.output << " at " << limit / megabyte << " MB";
            EXPECT_EQ(read(output), QByteArray("old picture"));
            EXPECT_EQ(entries(), before);
        }
        EXPECT_EQ(r.exitCode, 0) << c.output << ": " << r.err.toStdString();
        EXPECT_GT(refused, 0) << c.output << ": no limit was low enough to refuse it";
        EXPECT_NE(read(output), QByteArray("old picture"));
    }
}

// The libraries that read other tools' files run out too: RapidJSON on a long string, Graphviz
// on a large DOT file. Each limit converts the file or ends with the message, the old output
// untouched, never with a signal.
TEST_F(CliMemory, readingOtherToolsFilesEndsWithTheMessageWhenMemoryRunsOut)
{
    write(QStringLiteral("dlhy.json"), "{\"directed\": true, \"nodes\": [{\"id\": \"" +
                                           QByteArray(32 * megabyte, 'x') +
                                           "\"}, {\"id\": 2}], \"links\": []}");
    QByteArray dot = "digraph {\n";
    for (int i = 0; i < 40000; ++i)
        dot += QByteArray::number(i % 7919) + " -> " + QByteArray::number(i * 31 % 7919) + "\n";
    write(QStringLiteral("velky.dot"), dot + "}\n");
    const std::int64_t start = smallestLimit({QStringLiteral("--version")}, 8 * megabyte);
    for (const char* input : {"dlhy.json", "velky.dot"}) {
        const QString output = path(QStringLiteral("vystup.graphml"));
        write(QStringLiteral("vystup.graphml"), "old graph");
        const QStringList arguments{QStringLiteral("preved"), path(QString::fromLatin1(input)),
                                    output};
        int refused = 0;
        CliResult r;
        for (std::int64_t limit = start; limit < start + 1024 * megabyte; limit += 8 * megabyte) {
            r = runCliWithin(limit, arguments);
            if (r.exitCode == 0)
                break;
            ++refused;
            EXPECT_EQ(r.exitCode, 1) << input << " at " << limit / megabyte << " MB";
            EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("rhk31-graf: Nedostatok pamäte.\n"))
                << input << " at " << limit / megabyte << " MB";
            EXPECT_EQ(read(output), QByteArray("old graph"));
        }
        EXPECT_EQ(r.exitCode, 0) << input << ": " << r.err.toStdString();
        EXPECT_GT(refused, 0) << input << ": no limit was low enough to refuse it";
    }
}
} // namespace
