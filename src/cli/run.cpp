#include "cli/run.h"

#include "cli/command_line.h"
#include "cli/draw_command.h"
#include "cli/exit_codes.h"
#include "cli/graph_files.h"
#include "cli/help_text.h"
#include "cli/info_command.h"
#include "model/graph.h"
#include "qtplatform/raster/qt_canvas.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <new>
#include <string>

namespace {
void print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void print(std::FILE* stream, const QString& text)
{
    print(stream, text.toStdString());
}

void complain(const std::string& what)
{
    print(stderr, "rhk31-graf: " + what + "\n");
}

void convertCommand(const CommandLine& line)
{
    // The graph is never shown; a canvas without a bitmap takes its drawing.
    QImage none;
    QtCanvas canvas(none);
    const std::unique_ptr<TGraf> graph = openGraph(line.files[0], &canvas);
    saveGraph(*graph, line.files[1]);
}

int run(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        print(stdout, helpText());
        break;
    case CommandLine::Action::Version:
        print(stdout, versionLine());
        break;
    case CommandLine::Action::Info:
        print(stdout, infoReport(line.files[0]));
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
    try {
        return run(parseCommandLine(QCoreApplication::arguments()));
    } catch (const UsageError& e) {
        complain(e.what());
        print(stderr, helpHint());
        return exitUsage;
    } catch (const std::bad_alloc&) {
        complain("Nedostatok pamäte.");
        return exitRefused;
    } catch (const std::exception& e) {
        complain(e.what());
        return exitRefused;
    }
}
