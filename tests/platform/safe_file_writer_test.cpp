#include "model/graph.h"
#include "platform/errors.h"
#include "platform/safe_file_writer.h"

#include "support/model_case_names.h"
#include "support/model_recording_canvas.h"
#include "support/model_temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <iostream>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<unsigned char>;

// The unprivileged user the tests save as, and the owner they give files away to.
constexpr uid_t nikto = 65534;

Bytes vzor(std::size_t n, unsigned seed = 0)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>(i * 131 + i / 251 + seed);
    return b;
}

std::string nemozemVytvorit(const std::string& meno)
{
    return "Unable to create file \"" + meno + "\"";
}

void uloz(const std::string& ciel, const Bytes& bajty)
{
    SafeFileWriter w(ciel);
    w.write(bajty.data(), bajty.size());
    w.commit();
}

// Makes the file system refuse nameless files for this process, as some file systems do:
// opening with O_TMPFILE fails with EOPNOTSUPP.
bool bezBezmennychSuborov()
{
    constexpr unsigned bezmenny = O_TMPFILE & ~O_DIRECTORY;
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bezmenny, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

struct Podmienky
{
    bool nikto = false;                 // saves as the unprivileged user
    rlim_t limitSuboru = RLIM_INFINITY; // largest file the save may write, as a full disk
    bool bezBezmennych = false;         // the file system has no nameless files
};

// What a save run in a child process came to: the message of its FileError, or empty when
// it succeeded. The child may drop root's privileges or meet a limit on the file size
// without touching the test process.
struct Vysledok
{
    bool uspech = false;
    std::string sprava;
};

Vysledok vDetskomProcese(const std::function<void()>& ulozenie, Podmienky ako)
{
    int rura[2];
    if (::pipe(rura) != 0)
        return {false, "pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rura[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{ako.limitSuboru, ako.limitSuboru};
        if ((ako.limitSuboru != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ||
            (ako.bezBezmennych && !bezBezmennychSuborov()))
            ::_exit(3);
        if (ako.nikto &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nikto) != 0 || ::setuid(nikto) != 0))
            ::_exit(3);
        std::string sprava;
        int kod = 0;
        try {
            ulozenie();
        } catch (const FileError& e) {
            sprava = e.what();
            kod = 1;
        } catch (...) {
            kod = 2;
        }
        if (::write(rura[1], sprava.data(), sprava.size()) < 0)
            kod = 3;
        ::_exit(kod);
    }
    ::close(rura[1]);
    Vysledok v;
    char kus[256];
    for (ssize_t n; (n = ::read(rura[0], kus, sizeof kus)) > 0;)
        v.sprava.append(kus, static_cast<std::size_t>(n));
    ::close(rura[0]);
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) <= 1) << "child ended with " << stav;
    v.uspech = WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
    return v;
}

struct stat stavSuboru(const std::string& cesta)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(cesta.c_str(), &info), 0) << cesta;
    return info;
}

using SafeWriter = TempFolderTest;

class SafeWriterAsRoot : public TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to save as another user and to give files away";
    }
};

// Opening for writing decides: the unprivileged user may not replace a file they may not
// write, even in a folder where they may make files; root may.
struct Zapisovatelnost
{
    const char* pripad;
    mode_t mod;
    uid_t vlastnik;
    bool ulozi;
};

std::ostream& operator<<(std::ostream& out, const Zapisovatelnost& z)
{
    return out << z.pripad;
}

class WritableOrNot : public SafeWriterAsRoot, public ::testing::WithParamInterface<Zapisovatelnost>
{
};

TEST_P(WritableOrNot, decidesAsOpeningForWritingWould)
{
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const Bytes stare = vzor(300, 1);
    const std::string ciel = zapis("graf.dat", stare);
    ASSERT_EQ(::chown(ciel.c_str(), GetParam().vlastnik, GetParam().vlastnik), 0);
    ASSERT_EQ(::chmod(ciel.c_str(), GetParam().mod), 0);

    const Vysledok v = vDetskomProcese([&] { uloz(ciel, vzor(40, 2)); }, {.nikto = true});

    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    const struct stat po = stavSuboru(ciel);
    if (GetParam().ulozi) {
        EXPECT_TRUE(v.uspech) << v.sprava;
        EXPECT_EQ(precitaj(ciel), vzor(40, 2));
    } else {
        EXPECT_EQ(v.sprava, nemozemVytvorit(ciel));
        EXPECT_EQ(precitaj(ciel), stare);
        EXPECT_EQ(po.st_uid, GetParam().vlastnik);
    }
    EXPECT_EQ(po.st_mode & 07777, GetParam().mod);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WritableOrNot,
    ::testing::Values(Zapisovatelnost{"ownReadOnlyFile", 0444, nikto, false},
                      Zapisovatelnost{"othersReadOnlyFile", 0444, 0, false},
                      Zapisovatelnost{"othersFileWritableOnlyByThem", 0644, 0, false},
                      Zapisovatelnost{"othersFileWritableByAll", 0666, 0, true},
                      Zapisovatelnost{"ownWritableFile", 0600, nikto, true}),
    PrintedName());

TEST_F(SafeWriterAsRoot, rootSavesOverAReadOnlyFileAndItStaysReadOnly)
{
    const std::string ciel = zapis("graf.dat", vzor(10));
    ASSERT_EQ(::chmod(ciel.c_str(), 0444), 0);
    uloz(ciel, vzor(20, 3));
    EXPECT_EQ(precitaj(ciel), vzor(20, 3));
    EXPECT_EQ(stavSuboru(ciel).st_mode & 07777, 0444u);
}

TEST_F(SafeWriterAsRoot, replacedFileKeepsItsOwnerGroupAndMode)
{
    const std::string ciel = zapis("graf.dat", vzor(10));
    ASSERT_EQ(::chown(ciel.c_str(), nikto, nikto), 0);
    ASSERT_EQ(::chmod(ciel.c_str(), 02640), 0);
    uloz(ciel, vzor(20, 3));
    const struct stat po = stavSuboru(ciel);
    EXPECT_EQ(po.st_uid, nikto);
    EXPECT_EQ(po.st_gid, nikto);
    EXPECT_EQ(po.st_mode & 07777, 02640u) << "the set-group-id bit survives the change of owner";
    EXPECT_EQ(precitaj(ciel), vzor(20, 3));
}

// A folder that takes no new file, or a shared one (sticky bit) where only the owners may
// replace a name: a writable file in it is written in place, whatever the lengths of the
// old and the new content; a new file cannot be made in a folder that takes none.
struct VPriecinku
{
    const char* pripad;
    mode_t priecinok;
    std::size_t stara; // 0: no file before
    std::size_t nova;
};

std::ostream& operator<<(std::ostream& out, const VPriecinku& p)
{
    return out << p.pripad;
}

class InPlace : public SafeWriterAsRoot, public ::testing::WithParamInterface<VPriecinku>
{
};

TEST_P(InPlace, writesAWritableFileInPlace)
{
    const VPriecinku p = GetParam();
    const std::string ciel = cesta("graf.dat");
    if (p.stara > 0) {
        zapis("graf.dat", vzor(p.stara, 1));
        ASSERT_EQ(::chmod(ciel.c_str(), 0666), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), p.priecinok), 0);
    const Bytes nove = vzor(p.nova, 2);

    const Vysledok v = vDetskomProcese(
        [&] {
            SafeFileWriter w(ciel);
            // In pieces, as a graph is written: across the buffer's edge and past it.
            std::size_t pos = 0;
            for (; pos + 12 <= nove.size() && pos < SafeFileWriter::capacity + 100; pos += 12)
                w.write(nove.data() + pos, 12);
            w.write(nove.data() + pos, nove.size() - pos);
            w.commit();
        },
        {.nikto = true});

    if (p.stara == 0) {
        EXPECT_EQ(v.sprava, nemozemVytvorit(ciel));
        EXPECT_TRUE(subory().empty());
        return;
    }
    EXPECT_TRUE(v.uspech) << v.sprava;
    EXPECT_EQ(precitaj(ciel), nove);
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    EXPECT_EQ(stavSuboru(ciel).st_uid, 0u) << "written in place, the file stays root's";
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlace,
                         ::testing::Values(VPriecinku{"readOnlyFolderShorterContent", 0555, 1000,
                                                      37},
                                           VPriecinku{"readOnlyFolderLongerContent", 0555, 3,
                                                      3 * SafeFileWriter::capacity + 5},
                                           VPriecinku{"readOnlyFolderNoFileBefore", 0555, 0, 37},
                                           VPriecinku{"sharedFolderOthersFile", 01777, 1000, 37}),
                         PrintedName());

// A save in place waits while another holds the file's lock (another save in place), so
// that two at once never leave one's bytes in the other's length or zeros where a longer
// content was cut; the other save here is the test itself.
TEST_F(SafeWriterAsRoot, saveInPlaceWaitsForAnotherSaveOfTheFile)
{
    const std::string ciel = cesta("graf.dat");
    const Bytes stare = vzor(1000, 1);
    zapis("graf.dat", stare);
    ASSERT_EQ(::chmod(ciel.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const Bytes nove = vzor(37, 2);

    const int drzany = ::open(ciel.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(drzany, 0);
    ASSERT_EQ(::flock(drzany, LOCK_EX), 0);
    Vysledok v;
    std::thread ukladanie([&] {
        v = vDetskomProcese(
            [&] {
                // The child's copy of the test's descriptor would keep the lock for it.
                ::close(drzany);
                uloz(ciel, nove);
            },
            {.nikto = true});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(precitaj(ciel), stare) << "written while another save held the file";
    ::close(drzany);
    ukladanie.join();
    EXPECT_TRUE(v.uspech) << v.sprava;
    EXPECT_EQ(precitaj(ciel), nove);
}

// Every failure says what became of the target, and only what is true.
struct Zlyhanie
{
    const char* pripad;
    std::size_t stara; // 0: no file before
    bool priecinokLenNaCitanie;
    rlim_t limitSuboru;
    const char* vSprave;       // what the message must say about the target
    bool nezmeneny;            // the old content is still there
    bool bezDocasnych = false; // no folder of temporary files: a save in place waits in memory
};

std::ostream& operator<<(std::ostream& out, const Zlyhanie& z)
{
    return out << z.pripad;
}

class FailedSave : public SafeWriterAsRoot, public ::testing::WithParamInterface<Zlyhanie>
{
};

TEST_P(FailedSave, saysWhatBecameOfTheTarget)
{
    const Zlyhanie z = GetParam();
    const std::string ciel = cesta("graf.dat");
    if (z.stara > 0) {
        zapis("graf.dat", vzor(z.stara, 1));
        ASSERT_EQ(::chmod(ciel.c_str(), 0666), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), z.priecinokLenNaCitanie ? 0555 : 0777), 0);

    const Vysledok v = vDetskomProcese(
        [&] {
            if (z.bezDocasnych)
                ::setenv("TMPDIR", (folder / "ziadny").c_str(), 1);
            uloz(ciel, vzor(2 * SafeFileWriter::capacity));
        },
        {.nikto = true, .limitSuboru = z.limitSuboru});

    EXPECT_FALSE(v.uspech);
    EXPECT_NE(v.sprava.find("„" + ciel + "“ sa nepodarilo zapísať"), std::string::npos) << v.sprava;
    EXPECT_NE(v.sprava.find(z.vSprave), std::string::npos) << v.sprava;
    if (!z.nezmeneny) {
        EXPECT_EQ(v.sprava.find("zostal taký, aký bol"), std::string::npos) << v.sprava;
    }
    if (z.stara == 0) {
        EXPECT_TRUE(subory().empty());
        return;
    }
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    if (z.nezmeneny)
        EXPECT_EQ(precitaj(ciel), vzor(z.stara, 1));
    else
        EXPECT_NE(precitaj(ciel), vzor(z.stara, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(
        Zlyhanie{"newFileOnAFullDisk", 0, false, 1000, "Súbor sa nevytvoril.", false},
        Zlyhanie{"oldFileOnAFullDisk", 500, false, 1000, "Súbor zostal taký, aký bol.", true},
        Zlyhanie{"inPlaceRefusedAtOnce", 500, true, 0, "Súbor zostal taký, aký bol.", true},
        // The new bytes wait among the temporary files, where the limit stops them first.
        Zlyhanie{"inPlaceOverTheLimit", 5000, true, 1000, "Súbor zostal taký, aký bol.", true},
        Zlyhanie{"inPlaceCutShort", 5000, true, 1000, "Súbor je poškodený", false, true}),
    PrintedName());

TEST_F(SafeWriter, aFolderTakingTheNewNameBeforeTheCommitLeavesNoFile)
{
    const std::string ciel = cesta("graf.dat");
    SafeFileWriter w(ciel);
    w.write("abc", 3);
    fs::create_directories(folder / "graf.dat" / "obsah");
    try {
        w.commit();
        FAIL() << "replaced a folder";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Súbor „" + ciel + "“ sa nepodarilo vytvoriť. Súbor sa nevytvoril.");
    }
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    EXPECT_TRUE(fs::is_directory(ciel));
}

TEST_F(SafeWriter, theFileBeingWrittenHasNoNameInTheFolder)
{
    zapis("stary.dat", vzor(5));
    SafeFileWriter novy(cesta("novy.dat"));
    SafeFileWriter stary(cesta("stary.dat"));
    const Bytes data = vzor(3 * SafeFileWriter::capacity);
    novy.write(data.data(), data.size());
    stary.write(data.data(), data.size());
    EXPECT_EQ(subory(), (std::vector<std::string>{"stary.dat"}));
}

// Where the file system has no nameless files, a named temporary file is written, and it
// too is gone after the save, whether the save succeeded or failed.
TEST_F(SafeWriterAsRoot, withoutNamelessFilesANamedTemporaryFileIsRenamedOrRemoved)
{
    const std::string ciel = zapis("graf.dat", vzor(100, 1));
    ASSERT_EQ(::chown(ciel.c_str(), nikto, nikto), 0);
    const Bytes nove = vzor(2 * SafeFileWriter::capacity, 2);
    const auto ulozenie = [&] {
        SafeFileWriter w(ciel);
        w.write(nove.data(), nove.size());
        if (subory().size() != 2)
            throw FileError("no named temporary file beside the target");
        w.commit();
    };

    const Vysledok plnyDisk =
        vDetskomProcese(ulozenie, {.limitSuboru = 1000, .bezBezmennych = true});
    // The size limit stands in for a full disk, and is named as what it is.
    EXPECT_EQ(plnyDisk.sprava, "Do súboru „" + ciel +
                                   "“ sa nepodarilo zapísať (bol by väčší, ako systém "
                                   "dovoľuje). Súbor zostal taký, aký bol.");
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    EXPECT_EQ(precitaj(ciel), vzor(100, 1));

    const Vysledok v = vDetskomProcese(ulozenie, {.bezBezmennych = true});
    EXPECT_TRUE(v.uspech) << v.sprava;
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    EXPECT_EQ(precitaj(ciel), nove);
    EXPECT_EQ(stavSuboru(ciel).st_uid, nikto);
}

// Symbolic links are followed as opening for writing follows them.
struct Odkazy
{
    const char* pripad;
    std::vector<std::pair<const char*, const char*>> odkazy; // link, what it points to
    const char* subor; // the file that gets the content; null: refused
};

std::ostream& operator<<(std::ostream& out, const Odkazy& o)
{
    return out << o.pripad;
}

class SymbolicLink : public SafeWriter, public ::testing::WithParamInterface<Odkazy>
{
};

TEST_P(SymbolicLink, isFollowedAsOpeningForWritingWould)
{
    const Odkazy o = GetParam();
    fs::create_directory(folder / "sub");
    zapis("sub/jestvujuci.dat", vzor(7));
    for (const auto& [odkaz, kam] : o.odkazy)
        fs::create_symlink(kam, folder / odkaz);
    const std::vector<std::string> pred = subory();
    const std::string ciel = cesta(o.odkazy.front().first);

    const Vysledok v = vDetskomProcese([&] { uloz(ciel, vzor(50, 4)); }, {});

    if (o.subor == nullptr) {
        EXPECT_EQ(v.sprava, nemozemVytvorit(ciel));
        EXPECT_EQ(subory(), pred);
        EXPECT_EQ(precitaj(cesta("sub/jestvujuci.dat")), vzor(7));
    } else {
        EXPECT_TRUE(v.uspech) << v.sprava;
        EXPECT_EQ(precitaj(cesta(o.subor)), vzor(50, 4));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / o.subor)));
    }
    for (const auto& [odkaz, kam] : o.odkazy) {
        EXPECT_TRUE(fs::is_symlink(folder / odkaz)) << odkaz;
        EXPECT_EQ(fs::read_symlink(folder / odkaz), fs::path(kam)) << odkaz;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolicLink,
    ::testing::Values(
        Odkazy{"toAnExistingFile", {{"odkaz.dat", "sub/jestvujuci.dat"}}, "sub/jestvujuci.dat"},
        Odkazy{"danglingMakesTheNamedFile", {{"odkaz.dat", "sub/novy.dat"}}, "sub/novy.dat"},
        Odkazy{"chainReadFromEachLinksFolder",
               {{"a.dat", "sub/b.dat"}, {"sub/b.dat", "c.dat"}},
               "sub/c.dat"},
        Odkazy{"danglingIntoAMissingFolder", {{"odkaz.dat", "niet/novy.dat"}}, nullptr},
        Odkazy{"loopOfTwo", {{"a.dat", "b.dat"}, {"b.dat", "a.dat"}}, nullptr},
        Odkazy{"loopOnItself", {{"a.dat", "a.dat"}}, nullptr}),
    PrintedName());

// As opening refuses it: a link in a shared folder that belongs to neither the user nor the
// folder's owner could steer the save to a file of the user's elsewhere.
TEST_F(SafeWriterAsRoot, aLinkOfAnotherUserInASharedFolderIsNotFollowed)
{
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    const std::string subor = zapis("subor.dat", vzor(7));
    fs::create_symlink("subor.dat", folder / "podhodeny.dat");
    fs::create_symlink("subor.dat", folder / "vlastny.dat");
    ASSERT_EQ(::lchown(cesta("podhodeny.dat").c_str(), nikto, nikto), 0);

    try {
        uloz(cesta("podhodeny.dat"), vzor(9));
        ADD_FAILURE() << "followed the other user's link";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), nemozemVytvorit(cesta("podhodeny.dat")));
    }
    EXPECT_EQ(precitaj(subor), vzor(7));
    EXPECT_TRUE(fs::is_symlink(folder / "podhodeny.dat"));

    uloz(cesta("vlastny.dat"), vzor(9));
    EXPECT_EQ(precitaj(subor), vzor(9)) << "the user's own link is followed";
    EXPECT_TRUE(fs::is_symlink(folder / "vlastny.dat"));
}

// The same link to a folder on the way: the file behind it is not written either.
TEST_F(SafeWriterAsRoot, aFolderLinkOfAnotherUserInASharedFolderIsNotFollowed)
{
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    fs::create_directories(folder / "sub");
    const std::string subor = zapis("sub/subor.dat", vzor(7));
    fs::create_directory_symlink("sub", folder / "podhodeny");
    ASSERT_EQ(::lchown(cesta("podhodeny").c_str(), nikto, nikto), 0);

    const std::string cez = cesta("podhodeny") + "/subor.dat";
    try {
        uloz(cez, vzor(9));
        ADD_FAILURE() << "followed the other user's folder link";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), nemozemVytvorit(cez));
    }
    EXPECT_EQ(precitaj(subor), vzor(7));
}

TEST_F(SafeWriter, danglingAbsoluteLinkMakesTheNamedFile)
{
    fs::create_symlink(folder / "novy.dat", folder / "odkaz.dat");
    uloz(cesta("odkaz.dat"), vzor(9));
    EXPECT_EQ(precitaj(cesta("novy.dat")), vzor(9));
    EXPECT_TRUE(fs::is_symlink(folder / "odkaz.dat"));
}

// A save killed between naming its finished file and renaming it leaves that file; the next
// save into the folder removes it, but not one that a save still writes (it holds its lock),
// nor a file of the user's that merely looks alike.
TEST_F(SafeWriter, theNextSaveRemovesATemporaryFileAKilledSaveLeft)
{
    zapis(".rhk31-abcdefghij.tmp", vzor(10));
    zapis(".rhk31-moje.tmp", vzor(10));
    const std::string vPraci = zapis(".rhk31-0123456789.tmp", vzor(10));
    const int drzany = ::open(vPraci.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(drzany, 0);
    ASSERT_EQ(::flock(drzany, LOCK_EX), 0);

    uloz(cesta("graf.dat"), vzor(20));
    EXPECT_EQ(subory(),
              (std::vector<std::string>{".rhk31-0123456789.tmp", ".rhk31-moje.tmp", "graf.dat"}));

    ::close(drzany);
    uloz(cesta("graf.dat"), vzor(30));
    EXPECT_EQ(subory(), (std::vector<std::string>{".rhk31-moje.tmp", "graf.dat"}));
    EXPECT_EQ(precitaj(cesta("graf.dat")), vzor(30));
}

// A large graph saved by a child process that is killed at points spread over the save:
// each time the target holds the old file or the whole new one. Beside it there may only be
// the whole new file under a temporary name, when the kill came between naming it and
// renaming it, and the next save removes that.
TEST_F(SafeWriter, aKilledSaveLeavesTheOldOrTheNewFileAndNothingElse)
{
    RecordingCanvas platno(640, 480);
    TGraf g(&platno);
    constexpr std::int32_t vrcholy = 20000;
    constexpr std::int32_t hranyZVrchola = 10;
    for (std::int32_t i = 1; i <= vrcholy; ++i)
        g.PridajVrchol("Vrchol" + std::to_string(i), i % 600, i % 400);
    std::vector<TVrchol*> poradie;
    for (TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        poradie.push_back(v);
    for (std::int32_t i = 0; i < vrcholy; ++i)
        for (std::int32_t k = 1; k <= hranyZVrchola; ++k)
            g.PridajHranu(poradie[static_cast<std::size_t>(i)],
                          poradie[static_cast<std::size_t>((i * 7 + k) % vrcholy)], k % 10);

    // The save's length as the kills meet it: in a child process, forked like them.
    const auto start = std::chrono::steady_clock::now();
    const pid_t merany = ::fork();
    if (merany == 0) {
        g.Uloz(cesta("novy.dat"));
        ::_exit(0);
    }
    ::waitpid(merany, nullptr, 0);
    const auto trvanie = std::chrono::steady_clock::now() - start;
    const Bytes nove = precitaj(cesta("novy.dat"));
    fs::remove(folder / "novy.dat");
    const Bytes stare = vzor(1000);
    const std::string ciel = cesta("graf.dat");

    constexpr int zabitia = 8;
    std::mt19937 nahoda(std::random_device{}());
    std::uniform_real_distribution<double> posun(0.0, 1.0);
    int starych = 0;
    int novych = 0;
    int pomenovanych = 0;
    std::string body;
    for (int i = 0; i < zabitia; ++i) {
        zapis("graf.dat", stare);
        // Spread from the start of the save to a little past its usual end.
        const auto kedy = std::chrono::duration_cast<std::chrono::microseconds>(
            trvanie * ((i + posun(nahoda)) * 1.2 / zabitia));
        const pid_t pid = ::fork();
        if (pid == 0) {
            g.Uloz(ciel);
            ::_exit(0);
        }
        std::this_thread::sleep_for(kedy);
        ::kill(pid, SIGKILL);
        int stav = 0;
        ::waitpid(pid, &stav, 0);

        const Bytes obsah = precitaj(ciel);
        const bool stary = obsah == stare;
        const bool novy = obsah == nove;
        EXPECT_TRUE(stary || novy)
            << "kill at " << kedy.count() << " µs left " << obsah.size() << " bytes";
        for (const std::string& meno : subory()) {
            if (meno == "graf.dat")
                continue;
            EXPECT_TRUE(meno.starts_with(".rhk31-") && meno.ends_with(".tmp"))
                << "kill at " << kedy.count() << " µs left " << meno;
            EXPECT_EQ(precitaj(cesta(meno)), nove) << "kill at " << kedy.count() << " µs";
            ++pomenovanych;
        }
        starych += stary;
        novych += novy;
        body += " " + std::to_string(kedy.count() / 1000.0).substr(0, 5) + (stary ? "o" : "n");
    }
    const std::string figures =
        std::to_string(vrcholy) + " vertices, " + std::to_string(vrcholy * hranyZVrchola) +
        " edges, " + std::to_string(nove.size()) + " bytes; save " +
        std::to_string(std::chrono::duration<double, std::milli>(trvanie).count()) +
        " ms; kills at (ms, o = old file, n = new):" + body + "; old " + std::to_string(starych) +
        ", new " + std::to_string(novych) + "; named files left " + std::to_string(pomenovanych);
    RecordProperty("figures", figures);
    g.Uloz(ciel);
    EXPECT_EQ(subory(), (std::vector<std::string>{"graf.dat"}));
    std::cout << figures << '\n';
}
} // namespace
