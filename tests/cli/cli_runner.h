#pragma once

#include "model/graph.h"
#include "qtplatform/file_system.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

// Failed comparisons of texts show them as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// rhk31-graf run as a child process, as a user runs it: no display, no platform chosen.
struct CliResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliResult runCli(const QStringList& arguments);
// The same with the environment changed: each "NAME=value" set, each bare "NAME" removed.
CliResult runCliIn(const QStringList& changes, const QStringList& arguments);
// The same with the process's address space limited to `addressSpace` bytes (prlimit --as).
CliResult runCliWithin(std::int64_t addressSpace, const QStringList& arguments);

// The same through `sh -c line`, where "$0" is rhk31-graf and "$@" the arguments: limits and
// redirections as a shell user sets them, e.g. 'ulimit -f 8 && exec "$0" "$@"'.
CliResult runCliThroughShell(const QString& line, const QStringList& arguments);

// The files a running process has open, as the system names them: a temporary file without
// a name as "<folder>/#<number> (deleted)".
QStringList openFiles(qint64 pid);

// rhk31-graf started as runCli starts it and interrupted (SIGINT) as soon as `busy` holds of
// the files it has open. It is held stopped while they are looked at, so that it cannot get
// past that moment meanwhile. A program that ends before is a test failure.
CliResult runCliInterrupted(const QStringList& arguments,
                            const std::function<bool(const QStringList& open)>& busy);

// rhk31-graf with its standard error on a pseudo-terminal `columns` wide, its standard
// output a pipe: `err` is all the terminal received.
CliResult runCliOnTerminal(const QStringList& arguments, int columns);

// A fixture with a fresh temporary folder and helpers for its files.
class CliTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    static QByteArray read(const QString& file);
    // Every entry of the folder, hidden ones included.
    QStringList entries() const;
    // Saves a graph built by `build` as a .dat file of the folder; gives its path.
    template <class Build>
    QString saved(const QString& name, Build build) const
    {
        TGraf graph(nullptr);
        build(graph);
        graph.Uloz(toNativePath(path(name)));
        return path(name);
    }

    QTemporaryDir dir;
};

// Saves a .dat graph large enough that drawing it takes rhk31-graf a while: 10,000 vertices
// with `edgesEach` edges each, all within the default surface.
void saveLargeGraph(const QString& path, int edgesEach = 5);

// A DOT graph without positions that Graphviz takes seconds to lay out: 8,000 vertices.
QByteArray slowLayoutDot();

// The 37 bytes of the worked example: "A" at (10, 20), "Bc" at (30, 40), A->Bc of weight 5.
extern const QByteArray worked37;
