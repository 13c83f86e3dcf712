#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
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
// The same with the process's address space limited to `addressSpace` bytes (prlimit --as).
CliResult runCliWithin(std::int64_t addressSpace, const QStringList& arguments);

// A fixture with a fresh temporary folder and helpers for its files.
class CliTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    static QByteArray read(const QString& file);
    // Every entry of the folder, hidden ones included.
    QStringList entries() const;

    QTemporaryDir dir;
};

// The 37 bytes of the worked example: "A" at (10, 20), "Bc" at (30, 40), A->Bc of weight 5.
extern const QByteArray worked37;
