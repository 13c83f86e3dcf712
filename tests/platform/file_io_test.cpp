/*
 * Runs SafeFileWriter and BinaryFileReader on real files in a test folder, then compares the
 * bytes, the folder's listing and the error texts with what is expected. A save is built, written
 * in pieces and committed; the tests check that the target changes only at the commit, and that an
 * abandoned or failed save leaves the old bytes and no extra file. The reader tests cover
 * piecewise reads, one oversized read and names that must be refused.
 */
#include "platform/binary_file_reader.h"
#include "platform/errors.h"
#include "platform/safe_file_writer.h"

#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<unsigned char>;

using FileIo = TempFolderTest;

// Bytes that differ from position to position, so that a misplaced chunk shows.
Bytes vzor(std::size_t n)
{
    // The factor 131 is odd, so the byte values alone would repeat every 256 positions; adding i /
    // 251 breaks that. Position 0 gives 0, while position 256 gives 33536 + 1, which is 1 as a
    // byte.
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>(i * 131 + i / 251);
    return b;
}

TEST_F(FileIo, writerPassesSmallAndLargePiecesThroughInOrder)
{
    const Bytes data = vzor(3 * SafeFileWriter::capacity + 123);
    {
        SafeFileWriter w(cesta("out.bin"));
        // Small pieces across the buffer's edge, then one larger than the whole buffer.
        std::size_t pos = 0;
        for (; pos < SafeFileWriter::capacity + 5000; pos += 7)
            w.write(data.data() + pos, 7);
        // The loop stops with pos at most capacity + 5006, so this subtraction stays non-negative
        // only while 2 * capacity is at least 4883.
        w.write(data.data() + pos, data.size() - pos);
        EXPECT_FALSE(fs::exists(cesta("out.bin"))) << "nothing is in place before the commit";
        w.commit();
    }
    EXPECT_EQ(precitaj(cesta("out.bin")), data);
    EXPECT_EQ(subory(), (std::vector<std::string>{"out.bin"}));
}

TEST_F(FileIo, writerWithoutCommitLeavesTheTargetAndNoTemporaryFile)
{
    const std::string ciel = zapis("graf.dat", {1, 2, 3});
    {
        // The block destroys the writer before the checks, so they see what an uncommitted save
        // leaves behind.
        SafeFileWriter w(ciel);
        w.write("xyz", 3);
    }
    EXPECT_EQ(precitaj(ciel), (Bytes{1, 2, 3}));
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
}

TEST_F(FileIo, failedWriteLeavesTheTargetIntactAndNoTemporaryFile)
{
    const std::string ciel = zapis("graf.dat", {9, 8, 7, 6});
    // A file-size limit makes the system refuse the bytes, as a full disk would.
    struct sigaction ignore = {};
    struct sigaction previousAction = {};
    // By default SIGXFSZ ends the process; once ignored, the write past the limit fails with an
    // error instead.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previousAction), 0);
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    // Only the soft limit drops, so even an unprivileged process may raise it again afterwards.
    limit.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    std::string sprava;
    try {
        SafeFileWriter w(ciel);
        const Bytes data = vzor(SafeFileWriter::capacity * 2);
        w.write(data.data(), data.size());
        w.commit();
    } catch (const FileError& e) {
        sprava = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);

    // Had nothing been thrown, sprava would be empty and both searches would fail.
    EXPECT_NE(sprava.find("sa nepodarilo zapísať"), std::string::npos) << sprava;
    EXPECT_NE(sprava.find("„" + ciel + "“"), std::string::npos) << sprava;
    EXPECT_EQ(precitaj(ciel), (Bytes{9, 8, 7, 6}));
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
}

TEST_F(FileIo, replacedFileKeepsItsPermissions)
{
    const std::string ciel = zapis("graf.dat", {1});
    ASSERT_EQ(::chmod(ciel.c_str(), 0640), 0);
    SafeFileWriter w(ciel);
    w.write("ab", 2);
    w.commit();
    struct stat info = {};
    ASSERT_EQ(::stat(ciel.c_str(), &info), 0);
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(precitaj(ciel), (Bytes{'a', 'b'}));
}

TEST_F(FileIo, savingThroughASymbolicLinkReplacesTheLinkedFile)
{
    const std::string skutocny = zapis("skutocny.dat", {1});
    fs::create_symlink(skutocny, folder / "odkaz.dat");
    SafeFileWriter w(cesta("odkaz.dat"));
    w.write("new", 3);
    w.commit();
    // Renaming new content onto the link's own name would turn it into a regular file.
    EXPECT_TRUE(fs::is_symlink(folder / "odkaz.dat"));
    EXPECT_EQ(precitaj(skutocny), (Bytes{'n', 'e', 'w'}));
}

TEST_F(FileIo, readerDeliversOddPiecesAcrossItsBufferAndReportsTheShortEnd)
{
    const Bytes data = vzor(200000);
    BinaryFileReader r(zapis("in.bin", data));
    Bytes precitane;
    unsigned char kus[13];
    std::size_t n;
    // Ends at the first short read, whose bytes are appended below: 200000 is 15384 * 13 + 8, so n
    // ends as 8.
    while ((n = r.read(kus, sizeof kus)) == sizeof kus)
        precitane.insert(precitane.end(), kus, kus + n);
    precitane.insert(precitane.end(), kus, kus + n);
    EXPECT_EQ(n, data.size() % sizeof kus);
    EXPECT_EQ(precitane, data);
    EXPECT_EQ(r.read(kus, 1), 0u);

    // One read larger than the buffer.
    BinaryFileReader naraz(cesta("in.bin"));
    Bytes vsetko(data.size() + 10);
    EXPECT_EQ(naraz.read(vsetko.data(), vsetko.size()), data.size());
    vsetko.resize(data.size());
    EXPECT_EQ(vsetko, data);
}

TEST_F(FileIo, readerRefusesWhatIsNotARegularFileWithoutWaiting)
{
    const std::string rura = cesta("rura.dat");
    // A plain blocking open of a FIFO for reading waits for a writer, and none comes here, so such
    // a reader would hang the test.
    ASSERT_EQ(::mkfifo(rura.c_str(), 0600), 0);
    for (const std::string& meno : {rura, folder.string(), cesta("niet.dat")}) {
        try {
            BinaryFileReader r(meno);
            ADD_FAILURE() << "opened " << meno;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + meno + "\"");
        }
    }
}
} // namespace
