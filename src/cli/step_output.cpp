/*
 * The extension of the output's name picks the writer of the steps. The early check and the
 * writing ask the same function, so they cannot disagree about a name.
 */
#include "cli/step_output.h"

#include "cli/graph_files.h"
#include "platform/errors.h"
#include "qtplatform/file_system.h"

#include <QFileInfo>

namespace {
enum class StepFormat { Worksheet, Player };

StepFormat stepFormatOf(const QString& output)
{
    // Only what follows the last dot counts, in any case: kroky.v2.PDF gives pdf.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == QLatin1String("pdf") && !onlyExtension(output))
        return StepFormat::Worksheet;
    if ((suffix == QLatin1String("html") || suffix == QLatin1String("htm")) &&
        !onlyExtension(output))
        return StepFormat::Player;
    throw FileError(toNativeText(
        QStringLiteral("Súbor „%1“: kroky viem uložiť len ako pracovný list .pdf alebo ako "
                       "prehrávač .html, napríklad --kroky kroky.html.")
            .arg(output)));
}
} // namespace

void checkStepsName(const QString& output)
{
    stepFormatOf(output);
}

void writeSteps(const StepDocument& document)
{
    // The graph is a reference inside the const document: the caller's own graph changes, before
    // either writer starts, and stays so.
    document.graph.ZobrazNazvy = !document.line.withoutNames;
    if (stepFormatOf(document.line.steps) == StepFormat::Worksheet)
        writeWorksheet(document);
    else
        writePlayer(document);
}
