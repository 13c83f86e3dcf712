#include "cli/run.h"

#include "cli/algorithm_command.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/draw_command.h"
#include "cli/exit_codes.h"
#include "cli/graph_files.h"
#include "cli/help_text.h"
#include "cli/info_command.h"
#include "cli/interrupt_shield.h"
#include "cli/terminal_progress.h"
#include "model/graph.h"
#include "qtplatform/application.h"
#include "qtplatform/file_system.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <unistd.h>

namespace {
void convertCommand(const CommandLine& line)
{
    // Only a .dat needs every position, and a fit needs them all: every other format writes
    // a vertex without one as it came, and waits for no layout.
    ReadOptions options = fittedInto(line.fitPositions, line.surfaceSize);
    options.layOut = line.fitPositions || graphFormatOf(line.files[1]) == GraphFormat::Dat;
    ReadReport read;
    const std::unique_ptr<TGraf> graph = openGraph(line.files[0], &read, options);
    saveGraph(*graph, line.files[1], read.placed);
}

} // namespace

void runCommand(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        printOut(helpText().toStdString());
        break;
    case CommandLine::Action::Version:
        printOut(versionLine().toStdString());
        break;
    case CommandLine::Action::Info:
        printOut(infoReport(line.files[0]));
        break;
    case CommandLine::Action::Convert:
        // The output's format is known before the input is read.
        graphFormatOf(line.files[1]);
        convertCommand(line);
        break;
    case CommandLine::Action::Draw:
        drawCommand(line);
        break;
    case CommandLine::Action::Run:
        algorithmCommand(line);
        break;
    }
}

namespace {
// Qt's own warnings are for developers, in English, and often about the environment (no
// runtime folder, no display): the user of a command sees only its Slovak messages. Errors
// Qt cannot go on from still reach the terminal.
void keepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const TerminalProgress::Pause progressLineAway;
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}
} // namespace

int runCompanion(int argc, char** argv)
{
    installInterruptHandlers();
    // A file larger than the user's limit (ulimit -f) fails to be written, with a message,
    // instead of ending the program without one.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(keepQtQuiet);
    // Drawing needs no display: without a platform chosen, Qt draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application carries the program's font, which the drawing's texts take.
    const Application app(argc, argv, QStringLiteral("rhk31-graf"));

    const TerminalProgress progress(STDERR_FILENO);
    try {
        // The arguments as bytes: Qt's own list has lost those that are not UTF-8, and a file
        // name that differs from the one given could replace another file.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments += fromNativeArgument(argv[i]);
        runCommand(parseCommandLine(arguments));
        return exitDone;
    } catch (const Interrupted& e) {
        // The user asked for the end: the shell's exit code says it, no message.
        return e.exitCode();
    } catch (const UsageError& e) {
        complain(e.what());
        printErr(helpHint().toStdString());
        return exitUsage;
    } catch (const std::bad_alloc&) {
        complain("Nedostatok pamäte.");
        return exitRefused;
    } catch (const std::exception& e) {
        complain(e.what());
        return exitRefused;
    }
}
