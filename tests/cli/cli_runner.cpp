/*
 * Starts the tested program as a child process in several settings and collects its exit code,
 * standard output and standard error in a CliResult. The plain, changed-environment,
 * memory-limited and shell variants all pass through runProgram, which uses QProcess. Interrupting
 * at a chosen moment and running on a pseudo-terminal need closer control and drive the process
 * themselves, with signals and with fork and exec. A run that does not end normally records a test
 * failure and leaves the exit code at -1. The rest writes and reads test files and builds large
 * graphs.
 */
#include "cli/cli_runner.h"

#include "model/graph.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Built at run time during static initialisation, whose order between source files is not fixed.
// Use it inside test bodies, not to initialise another file's global.
const QByteArray worked37 = QByteArray::fromHex("02000000"
                                                "01410a00000014000000"
                                                "0242631e00000028000000"
                                                "010000000200000005000000");

// Vertices are spread by modulo steps instead of random numbers, so each run saves the same graph.
// x stays within 10 to 695 and y within 10 to 482; vertex 20, for example, lands at (64, 124).
void saveLargeGraph(const QString& path, int edgesEach)
{
    constexpr std::int32_t vertices = 10000;
    TGraf graph(nullptr);
    for (std::int32_t i = 0; i < vertices; ++i)
        graph.PridajVrchol("V" + std::to_string(i), 10 + (i * 37) % 686, 10 + (i * 53) % 473);
    // Edges are added by vertex pointer, and the graph keeps its vertices in a linked list; this
    // array gives the i-th one without walking the list each time.
    std::vector<TVrchol*> all;
    for (TVrchol* v = graph.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi))
        all.push_back(v);
    // For i = 0 and k = 1 the target is 104729 % 10000 = 4729, with weight 11. As 4729 and 10000
    // share no factor, the edges of one vertex go to different targets while edgesEach is at most
    // 10000.
    for (std::int32_t i = 0; i < vertices; ++i)
        for (std::int32_t k = 1; k <= edgesEach; ++k)
            graph.PridajHranu(all[static_cast<std::size_t>(i)],
                              all[static_cast<std::size_t>((i * 7919 + k * 104729) % vertices)],
                              k * 11);
    graph.Uloz(path.toStdString());
}

// Vertices exist only through being named in edges; each number appears as a source, so none is
// lost. Vertex 1, for example, gives "1 -> 7932; 1 -> 736;".
QByteArray slowLayoutDot()
{
    QByteArray dot = "digraph {\n";
    constexpr int vertices = 8000;
    for (int i = 0; i < vertices; ++i)
        dot += QByteArray::number(i) + " -> " + QByteArray::number((i * 7919 + 13) % vertices) +
               "; " + QByteArray::number(i) + " -> " +
               QByteArray::number((i * 104729 + 7) % vertices) + ";\n";
    return dot + "}\n";
}

namespace {
// Gives output and exit code only after a normal end. A program that cannot start, crashes or runs
// over two minutes is a recorded failure, and the caller gets an empty result with exit code -1.
CliResult runProgram(const QString& program, const QStringList& arguments,
                     const QStringList& changes = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Applied after the three removals above, so a caller can put one of those variables back. The
    // first '=' splits the entry, so a value may contain more of them.
    for (const QString& change : changes) {
        const qsizetype equals = change.indexOf(u'=');
        if (equals < 0)
            environment.remove(change);
        else
            environment.insert(change.left(equals), change.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CliResult result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "rhk31-graf did not finish normally: "
                      << arguments.join(u' ').toStdString();
        // Killing and then waiting collects the child, so no process outlives the test that
        // started it.
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
} // namespace

CliResult runCli(const QStringList& arguments)
{
    return runProgram(QStringLiteral(RHK31_GRAF_PROGRAM), arguments);
}

CliResult runCliIn(const QStringList& changes, const QStringList& arguments)
{
    return runProgram(QStringLiteral(RHK31_GRAF_PROGRAM), arguments, changes);
}

CliResult runCliWithin(std::int64_t addressSpace, const QStringList& arguments)
{
    // The "--" ends prlimit's own options; without it, options meant for rhk31-graf could be taken
    // by prlimit.
    return runProgram(QStringLiteral("prlimit"),
                      QStringList{QStringLiteral("--as=%1").arg(addressSpace), QStringLiteral("--"),
                                  QStringLiteral(RHK31_GRAF_PROGRAM)} +
                          arguments);
}

// The exit code is the shell's. It is the program's own when the line replaces the shell through
// exec or runs the program last.
CliResult runCliThroughShell(const QString& line, const QStringList& arguments)
{
    return runProgram(QStringLiteral("sh"),
                      QStringList{QStringLiteral("-c"), line, QStringLiteral(RHK31_GRAF_PROGRAM)} +
                          arguments);
}

void CliTest::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // An ASSERT in a helper leaves only the helper: the test is marked failed but goes on after
    // the call.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray CliTest::read(const QString& file)
{
    QFile f(file);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList CliTest::entries() const
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

namespace {
// The state letter of /proc/<pid>/stat: 'T' stopped, 'Z' ended; 0 when the process is gone.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name stands in parentheses before the state and may itself hold blanks or ')',
    // so the last ')' is the one to count from. In "12 (a) b) T 1" the state T is two characters
    // after it.
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line[end + 2] : 0;
}

// Waits until the process stops after SIGSTOP; false when it ended instead.
bool stopped(qint64 pid)
{
    // SIGSTOP takes effect some time after kill returns, so the state is polled until it shows a
    // stop or an end.
    for (;;) {
        const char state = processState(pid);
        if (state == 'T' || state == 't')
            return true;
        if (state == 'Z' || state == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// Argument and environment lists for execve, made before fork.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (std::string& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}
} // namespace

QStringList openFiles(qint64 pid)
{
    QStringList files;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    // Without QDir::System, links whose target no longer exists, such as those to deleted
    // temporary files, would be left out.
    for (const QString& fd : QDir(folder).entryList(QDir::Files | QDir::System))
        files << QFile::symLinkTarget(folder + u'/' + fd);
    // symLinkTarget makes a name absolute; the kernel's names are already.
    return files;
}

CliResult runCliInterrupted(const QStringList& arguments,
                            const std::function<bool(const QStringList& open)>& busy)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RHK31_GRAF_PROGRAM), arguments);
    CliResult result;
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "rhk31-graf did not start";
        return result;
    }
    const qint64 pid = process.processId();
    bool interrupted = false;
    // Each round stops the program, looks at its files and lets it go on. SIGINT sent to a stopped
    // process waits, and SIGCONT then lets it be delivered, so the program is interrupted at the
    // state `busy` approved.
    while (!interrupted) {
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
        if (!stopped(pid))
            break;
        interrupted = busy(openFiles(pid));
        if (interrupted)
            ::kill(static_cast<pid_t>(pid), SIGINT);
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        // Gives the program time to make progress between two looks.
        if (!interrupted)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A normal end is demanded after SIGINT too: the program must handle the signal and exit by
    // itself, since dying from it counts as a crash.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "rhk31-graf did not end normally: " << arguments.join(u' ').toStdString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    if (!interrupted)
        ADD_FAILURE() << "rhk31-graf ended before the moment came: "
                      << arguments.join(u' ').toStdString();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

CliResult runCliOnTerminal(const QStringList& arguments, int columns)
{
    CliResult result;
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return result;
    }
    // ptsname may reuse its buffer, so the name is copied; this also leaves the child nothing to
    // compute after fork.
    const std::string side = ::ptsname(terminal);
    winsize size = {};
    size.ws_row = 24;
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(terminal, TIOCSWINSZ, &size);

    std::vector<std::string> argv{RHK31_GRAF_PROGRAM};
    for (const QString& a : arguments)
        argv.push_back(a.toStdString());
    std::vector<std::string> environment;
    const QStringList removed{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                              QStringLiteral("WAYLAND_DISPLAY")};
    for (const QString& entry : QProcessEnvironment::systemEnvironment().toStringList())
        if (!removed.contains(entry.section(u'=', 0, 0)))
            environment.push_back(entry.toStdString());
    // Taken only once both vectors are complete, since a further push_back could move the strings.
    std::vector<char*> argp = pointers(argv);
    std::vector<char*> envp = pointers(environment);
    int out[2];
    // Close-on-exec applies to these two descriptors but not to the copies dup2 makes, so the
    // program keeps only its standard output open on the pipe.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        ::close(terminal);
        return result;
    }

    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec.
        const int err = ::open(side.c_str(), O_RDWR | O_NOCTTY);
        if (err < 0 || ::dup2(err, 2) < 0 || ::dup2(out[1], 1) < 0)
            ::_exit(127);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The terminal is read while the program runs, so that it never waits for room.
    std::thread readOut([&] {
        char buffer[4096];
        // read gives 0 only when each writing end is closed, which is why the parent closed its
        // own above; otherwise this thread would never end. It fills only `out` while the main
        // thread fills only `err`, so no lock is needed.
        for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
            result.out.append(buffer, got);
    });
    int status = 0;
    for (;;) {
        // The 50 ms limit lets the loop notice an exit even when the terminal stays silent.
        pollfd ready = {terminal, POLLIN, 0};
        if (::poll(&ready, 1, 50) > 0 && (ready.revents & POLLIN) != 0) {
            char buffer[4096];
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got > 0) {
                result.err.append(buffer, got);
                continue;
            }
        }
        if (::waitpid(child, &status, WNOHANG) == child)
            break;
    }
    // What the program wrote last is still in the terminal.
    for (pollfd ready = {terminal, POLLIN, 0}; ::poll(&ready, 1, 0) > 0;) {
        char buffer[4096];
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        // Once the program's side is closed and emptied, reading fails instead of giving 0; both
        // end the loop.
        if (got <= 0)
            break;
        result.err.append(buffer, got);
    }
    readOut.join();
    ::close(out[0]);
    ::close(terminal);
    if (!WIFEXITED(status))
        ADD_FAILURE() << "rhk31-graf did not end normally: " << arguments.join(u' ').toStdString();
    else
        result.exitCode = WEXITSTATUS(status);
    return result;
}
