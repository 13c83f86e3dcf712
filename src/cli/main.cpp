#include "cli/interrupt_shield.h"
#include "cli/run.h"
#include "cli/terminal_progress.h"
#include "qtplatform/application.h"

#include <cstdio>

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

int main(int argc, char** argv)
{
    installInterruptHandlers();
    qInstallMessageHandler(keepQtQuiet);
    // Drawing needs no display: without a platform chosen, Qt draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application carries the program's font, which the drawing's texts take.
    Application app(argc, argv, QStringLiteral("rhk31-graf"));
    return runCommandLine();
}
