// File names are bytes: a name that is not UTF-8 (an old archive's Latin-1 "é", byte 0xE9)
// reaches the very file it names, in and out, and messages show the byte as \xE9.

#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
namespace fs = std::filesystem;

class CliFileNameBytes : public CliTest
{
protected:
    fs::path file(const std::string& bytes) const
    {
        return fs::path(dir.path().toStdString()) / bytes;
    }
    void put(const std::string& bytes, const QByteArray& content) const
    {
        std::ofstream(file(bytes), std::ios::binary) << content.toStdString();
    }
    std::string contentOf(const std::string& bytes) const
    {
        std::ifstream in(file(bytes), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // rhk31-graf run in the folder, the shell making the arguments' bytes with printf.
    CliResult runHere(const QString& arguments) const
    {
        return runCliThroughShell(QStringLiteral(R"(cd "$1" && exec "$0" %1)").arg(arguments),
                                  {dir.path()});
    }
};

TEST_F(CliFileNameBytes, latin1NamesReachTheFilesTheyName)
{
    put("gr\xE9"
        "f.dat",
        worked37);
    // What a lossy decoding would have made of the names: neither may be touched.
    put("gr\xEF\xBF\xBD"
        "f.dat",
        QByteArray("not a graph"));
    put("v\xEF\xBF\xBDstup.json", QByteArray("someone else's file"));

    const CliResult r = runHere(
        QStringLiteral(R"sh(preved "$(printf 'gr\351f.dat')" "$(printf 'v\351stup.json')")sh"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_NE(contentOf("v\xE9stup.json").find("\"Bc\""), std::string::npos);
    EXPECT_EQ(contentOf("v\xEF\xBF\xBDstup.json"), "someone else's file");
    EXPECT_EQ(contentOf("gr\xEF\xBF\xBD"
                        "f.dat"),
              "not a graph");
}

TEST_F(CliFileNameBytes, messagesShowTheByteEscaped)
{
    const CliResult r = runHere(QStringLiteral(R"sh(info "$(printf 'nie\351.dat')")sh"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(r.err),
              QStringLiteral("rhk31-graf: Súbor „nie\\xE9.dat“ neexistuje.\n"));
}
} // namespace
