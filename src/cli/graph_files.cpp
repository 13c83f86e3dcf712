#include "cli/graph_files.h"

#include "cli/console.h"
#include "cli/file_refusal.h"
#include "cli/interrupt_shield.h"
#include "model/graph.h"
#include "platform/errors.h"
#include "platform/progress.h"
#include "platform/safe_file_writer.h"
#include "qtplatform/file_system.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {
// The layout engine Graphviz uses unless a graph is too large for it.
constexpr char usualEngine[] = "neato";

void warnAboutReading(const QString& path, const ReadReport& report)
{
    if (report.roundedWeights > 0)
        warn(toNativeText(
            QStringLiteral("v súbore „%1“ sa na celé čísla zaokrúhlili ohodnotenia hrán "
                           "s desatinnou časťou: %2.")
                .arg(path)
                .arg(report.roundedWeights)));
    if (report.fittedUnitLayout)
        warn(toNativeText(
            QStringLiteral("polohy vrcholov v súbore „%1“ sú rozloženie v jednotkových "
                           "súradniciach (desatinné čísla v rozpätí menšom ako 3 body); aby "
                           "nesplynuli, prispôsobili sa ploche %2×%3.")
                .arg(path)
                .arg(sirkaPlochy)
                .arg(vyskaPlochy)));
    if (report.hyperedges > 0)
        warn(toNativeText(
            QStringLiteral("súbor „%1“ obsahuje hyperhrany (hrany s viac ako dvoma koncami), "
                           "ktoré graf nedokáže zachytiť; vynechali sa: %2.")
                .arg(path)
                .arg(report.hyperedges)));
    if (report.leftGraphs > 0)
        warn(toNativeText(
            QStringLiteral("súbor „%1“ obsahuje viac grafov; prečítal sa len prvý, ďalšie sa "
                           "vynechali: %2.")
                .arg(path)
                .arg(report.leftGraphs)));
    if (report.leftText)
        warn(toNativeText(
            QStringLiteral("za grafom v súbore „%1“ nasleduje text, ktorý nie je platný DOT; "
                           "vynechal sa.")
                .arg(path)));
    if (!report.layoutEngine.empty() && report.layoutEngine != usualEngine)
        warn(toNativeText(
            QStringLiteral("graf zo súboru „%1“ je veľký, a tak polohy jeho vrcholov "
                           "rozmiestnil rýchlejší algoritmus Graphviz „%2“ namiesto „%3“.")
                .arg(path, QString::fromStdString(report.layoutEngine),
                     QString::fromLatin1(usualEngine))));
}
QString knownExtensions()
{
    QStringList all;
    for (const GraphFormatName& f : graphFormats()) {
        for (const std::string& e : f.extensions)
            all += QString::fromStdString(e);
    }
    const QString last = all.takeLast();
    return all.join(QStringLiteral(", ")) + QStringLiteral(" a ") + last;
}
} // namespace

bool onlyExtension(const QString& path)
{
    // Qt takes ".dat" for a file with the extension "dat", the standard library and the
    // system's conventions for a hidden file named so.
    const QString name = QFileInfo(path).fileName();
    return name.size() > 1 && name.lastIndexOf(u'.') == 0;
}

GraphFormat graphFormatOf(const QString& path)
{
    if (const std::optional<GraphFormat> format = formatFromFileName(toNativePath(path)))
        return *format;
    const QString known = knownExtensions();
    if (onlyExtension(path))
        throw FileError(
            toNativeText(QStringLiteral("Súbor „%1“ nemá príponu, podľa ktorej by sa určil formát "
                                        "grafu: názov „%2“ je len prípona bez mena (poznám %3).")
                             .arg(path, QFileInfo(path).fileName(), known)));
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        throw FileError(
            toNativeText(QStringLiteral("Súbor „%1“ nemá príponu, podľa ktorej by sa určil formát "
                                        "grafu (poznám %2).")
                             .arg(path, known)));
    throw FileError(
        toNativeText(QStringLiteral("Súbor „%1“ má neznámy formát: prípona „.%2“ nie je formát "
                                    "grafu (poznám %3).")
                         .arg(path, suffix, known)));
}

std::unique_ptr<TGraf> openGraph(const QString& path, ReadReport* report,
                                 const ReadOptions& options)
{
    const GraphFormat format = graphFormatOf(path);
    ReadReport own;
    ReadReport& done = report != nullptr ? *report : own;
    std::unique_ptr<TGraf> graph;
    try {
        // Reading reports the bytes read of the file's size; the laying out and drawing
        // of what was read are steps within it.
        const ProgressScope reading(ProgressStep::Reading, QFileInfo(path).size(),
                                    toNativeText(path));
        graph = readGraph(toNativePath(path), format, &done, options);
    } catch (const FileError& e) {
        // The file reader's refusal to open a file is English, as the window shows it.
        if (e.kind() != FileError::Kind::CannotOpen)
            throw;
        throw FileError(toNativeText(
            QStringLiteral("Súbor „%1“ %2.").arg(path, whyNotOpened(path, e.systemError()))));
    }
    warnAboutReading(path, done);
    return graph;
}

ReadOptions fittedInto(bool fit, QSize surface, bool withoutNames)
{
    ReadOptions options;
    if (!fit)
        return options;
    options.fitInto = std::pair(surface.width(), surface.height());
    if (!withoutNames) {
        // The box the canvases fill behind a name (paintText), in the font they write it in.
        options.nameBox = [metrics = QFontMetrics(QApplication::font())](const std::string& name) {
            return std::pair(metrics.horizontalAdvance(QString::fromStdString(name)),
                             metrics.height());
        };
    }
    return options;
}

// The file writer's refusal to create a file carries no Slovak text of its own; this
// program's messages are Slovak, so that one refusal is said again.
void writeOutput(const QString& path, const std::function<void()>& write)
{
    // A signal that arrives while the file is written ends the program only once the file
    // is complete or its temporary copy removed (see interrupt_shield.h).
    const InterruptShield shield;
    const ProgressScope writing(ProgressStep::Writing, 0, toNativeText(path));
    try {
        write();
        outputInPlace();
    } catch (const FileError& e) {
        if (e.kind() != FileError::Kind::CannotCreate)
            throw;
        throw FileError(toNativeText(QStringLiteral("Súbor „%1“ sa nedá zapísať: %2.")
                                         .arg(path, whyNotCreated(path, e.systemError()))));
    }
}

void saveGraph(const TGraf& graph, const QString& path, const std::vector<bool>& placed)
{
    const GraphFormat format = graphFormatOf(path);
    WriteReport report;
    writeOutput(path, [&] { writeGraph(graph, toNativePath(path), format, placed, &report); });
    if (report.lostWeights > 0)
        warn(toNativeText(QStringLiteral("formát súboru „%1“ nezapisuje ohodnotenia hrán; hrany "
                                         "s ohodnotením iným ako 1 (%2) ho v ňom nemajú.")
                              .arg(path)
                              .arg(report.lostWeights)));
}
