/*
 * Moves the process to a temporary home through environment variables, after noting where the
 * tester's own Qt settings lie.
 */
#include "support/private_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
QString testersSettings;

QString configFolder()
{
    QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative or empty value is ignored in favour of .config under HOME.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return qEnvironmentVariable("HOME") + QStringLiteral("/.config");
}
} // namespace

void usePrivateHome()
{
    // Must come before HOME and XDG_CONFIG_HOME change. A second call would note the private home
    // instead, so call this once.
    testersSettings = configFolder() + QStringLiteral("/QtProject.conf");
    const QString parent = QStringLiteral(RHK31_TEST_HOMES);
    QDir().mkpath(parent);
    // Static, so the folder lasts until the process exits and its destructor removes it.
    static QTemporaryDir home(parent + QStringLiteral("/XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "Cannot make a home for the tests in %s\n", RHK31_TEST_HOMES);
        std::exit(1);
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    // These variables take precedence over HOME and would lead back to the tester's folders.
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    // A session's runtime folder stays (a compositor's socket is there); without one, Qt would
    // make and keep /tmp/runtime-<user>.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = home.path() + QStringLiteral("/runtime");
        // Only the owner gets access, as a runtime folder requires.
        QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
}

QString testersQtSettingsFile()
{
    return testersSettings;
}
