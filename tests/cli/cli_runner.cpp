#include "cli/cli_runner.h"

#include <QProcess>
#include <QProcessEnvironment>

const QByteArray worked37 = QByteArray::fromHex("02000000"
                                                "01410a00000014000000"
                                                "0242631e00000028000000"
                                                "010000000200000005000000");

namespace {
CliResult runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CliResult result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "rhk31-graf did not finish normally: "
                      << arguments.join(u' ').toStdString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
} // namespace

CliResult runCli(const QStringList& arguments)
{
    return runProgram(QStringLiteral(RHK31_GRAF_PROGRAM), arguments);
}

CliResult runCliWithin(std::int64_t addressSpace, const QStringList& arguments)
{
    return runProgram(QStringLiteral("prlimit"),
                      QStringList{QStringLiteral("--as=%1").arg(addressSpace), QStringLiteral("--"),
                                  QStringLiteral(RHK31_GRAF_PROGRAM)} +
                          arguments);
}

void CliTest::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray CliTest::read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList CliTest::entries() const
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
