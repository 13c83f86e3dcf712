#include "cli/run.h"
#include "qtplatform/application.h"

int main(int argc, char** argv)
{
    // Drawing needs no display: without a platform chosen, Qt draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application carries the program's font, which the drawing's texts take.
    Application app(argc, argv, QStringLiteral("rhk31-graf"));
    return runCommandLine();
}
