#include "cli/graph_files.h"

#include "cli/interrupt_shield.h"
#include "model/graph.h"
#include "platform/errors.h"
#include "platform/safe_file_writer.h"
#include "qtplatform/file_system.h"

#include <QFileInfo>

namespace {
// The file writer's refusal to create a file carries no Slovak text of its own; this
// program's messages are Slovak, so that one refusal is said again.
template <class Write>
void writeOutput(const QString& path, Write&& write)
{
    // A signal that arrives while the file is written ends the program only once the file
    // is complete or its temporary copy removed.
    const InterruptShield shield;
    try {
        write();
    } catch (const FileError& e) {
        const std::string unableToCreate = "Unable to create file \"" + toNativePath(path) + "\"";
        if (e.what() != unableToCreate)
            throw;
        const QFileInfo file(path);
        const QString why = file.isDir() ? QStringLiteral("je to priečinok")
                            : file.exists() && !file.isWritable()
                                ? QStringLiteral("nemáte právo ho prepísať")
                                : QStringLiteral("do jeho priečinka sa nedá zapisovať");
        throw FileError(
            QStringLiteral("Súbor „%1“ sa nedá zapísať: %2.").arg(path, why).toStdString());
    }
}
} // namespace

GraphFormat graphFormatOf(const QString& path)
{
    if (const std::optional<GraphFormat> format = formatFromFileName(toNativePath(path)))
        return *format;
    const QString suffix = QFileInfo(path).suffix();
    const QString known = QStringLiteral(".dat, .dot, .gv, .graphml, .gexf a .json");
    if (suffix.isEmpty())
        throw FileError(QStringLiteral("Súbor „%1“ nemá príponu, podľa ktorej by sa určil formát "
                                       "grafu (poznám %2).")
                            .arg(path, known)
                            .toStdString());
    throw FileError(QStringLiteral("Súbor „%1“ má neznámy formát: prípona „.%2“ nie je formát "
                                   "grafu (poznám %3).")
                        .arg(path, suffix, known)
                        .toStdString());
}

std::unique_ptr<TGraf> openGraph(const QString& path, Canvas* canvas)
{
    const GraphFormat format = graphFormatOf(path);
    try {
        return readGraph(toNativePath(path), format, canvas);
    } catch (const FileError& e) {
        // The file reader's refusal to open a file is the other English one.
        if (e.what() != "Unable to open file \"" + toNativePath(path) + "\"")
            throw;
        const QFileInfo file(path);
        const QString why = !file.exists()       ? QStringLiteral("neexistuje")
                            : file.isDir()       ? QStringLiteral("je to priečinok")
                            : !file.isReadable() ? QStringLiteral("nemáte právo ho čítať")
                                                 : QStringLiteral("nedá sa otvoriť");
        throw FileError(QStringLiteral("Súbor „%1“ %2.").arg(path, why).toStdString());
    }
}

void saveGraph(const TGraf& graph, const QString& path)
{
    const GraphFormat format = graphFormatOf(path);
    writeOutput(path, [&] { writeGraph(graph, toNativePath(path), format); });
}

void saveBytes(const QByteArray& bytes, const QString& path)
{
    writeOutput(path, [&] {
        SafeFileWriter file(toNativePath(path));
        file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        file.commit();
    });
}
