#include "cli/run.h"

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

#include <QCoreApplication>

#include <new>
#include <string>
#include <unistd.h>

namespace {
void convertCommand(const CommandLine& line)
{
    const std::unique_ptr<TGraf> graph = openGraph(line.files[0]);
    if (line.fitPositions)
        PrisposobPolohy(*graph, line.surfaceSize.width(), line.surfaceSize.height());
    saveGraph(*graph, line.files[1]);
}

int run(const CommandLine& line)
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
    }
    return exitDone;
}
} // namespace

int runCommandLine()
{
    const TerminalProgress progress(STDERR_FILENO);
    try {
        return run(parseCommandLine(QCoreApplication::arguments()));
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
